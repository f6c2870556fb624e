#include "ouvir/PresencaNotas.h"

#include <algorithm>
#include <cmath>

#include "ouvir/RedePresencaNotas.h"
#include "ouvir/SerieHarmonica.h"

namespace tessara {

namespace {

// Strengths are compared on a log scale whose knee is this share of the frame's strongest note.
constexpr float JOELHO = 0.05f;
// A note this near the strongest may be the bass; one fainter is not judged at all.
constexpr float LIMIAR_GRAVE = 0.04f;
constexpr float LIMIAR_JULGADA = 0.01f;
// Notes below this are judged only as the bass and as the sources of overtones.
constexpr int JULGADAS_DE = 36;
// Heights are measured from middle C, in two octaves.
constexpr int DO_CENTRAL = 60;
constexpr float ALTURA = 24.0f;

// The network's inputs for one note, in its order:
enum Sinal {
  CONSTANTE,
  BRUTA,  // as heard
  LIMPA,  // with the overtones taken out
  // As heard, the notes whose 2nd, 3rd, 4th, 5th, 6th and 7th harmonics it would be.
  FONTE_2,
  FONTE_3,
  FONTE_4,
  FONTE_5,
  FONTE_6,
  FONTE_7,
  HARMONICO_2,  // its own 2nd and 3rd harmonics
  HARMONICO_3,
  BAIXO,     // it is the bass
  NA_SERIE,  // it is on the bass's harmonic series
  ALTURA_NOTA,
  VIZINHAS,  // the louder of the semitones beside it (a wide or mistuned peak)
  HARMONICO_4,
  HARMONICO_5,
  FONTE_8,  // the notes whose 8th, 9th and 10th harmonics it would be
  FONTE_9,
  FONTE_10,
  PICO,  // at its strongest since the stroke
  SINAIS
};
static_assert(SINAIS == PresencaNotas::SINAIS && SINAIS == RedePresencaNotas::ENTRADAS);

float comprimida(float x) {
  return std::log1p(std::max(0.0f, x) / JOELHO) / std::log1p(1.0f / JOELHO);
}

float maior(const std::vector<float>& v) {
  const float m = *std::max_element(v.begin(), v.end());
  return m > 0 ? m : 1.0f;
}

}  // namespace

float PresencaNotas::chance(const Sinais& sinais) {
  using R = RedePresencaNotas;
  float z = R::VIES_SAIDA;
  for (int j = 0; j < R::OCULTAS; ++j) {
    float a = R::VIES_OCULTA[j];
    for (int i = 0; i < SINAIS; ++i) a += R::OCULTA[j][i] * sinais[static_cast<std::size_t>(i)];
    z += R::SAIDA[j] * std::tanh(a);
  }
  return 1.0f / (1.0f + std::exp(-z));
}

void PresencaNotas::julgar(const Notas& notas,
                           const std::function<void(int nota, const Sinais&)>& f) {
  const float topoBruto = maior(notas.brutas);
  const float topoLimpo = maior(notas.limpas);
  const int ultima = static_cast<int>(notas.brutas.size()) - 1;
  auto bruta = [&](int m) {
    return m < 0 || m > ultima ? 0.0f : notas.brutas[static_cast<std::size_t>(m)] / topoBruto;
  };
  int baixo = -1;
  for (int m = notas.minima; m <= notas.gravesAte && baixo < 0; ++m) {
    if (bruta(m) >= LIMIAR_GRAVE) baixo = m;
  }
  for (int m = JULGADAS_DE; m <= notas.maxima; ++m) {
    if (bruta(m) < LIMIAR_JULGADA) continue;
    const auto n = static_cast<std::size_t>(m);
    Sinais s{};
    s[CONSTANTE] = 1;
    s[BRUTA] = comprimida(bruta(m));
    s[LIMPA] = comprimida(notas.limpas[n] / topoLimpo);
    // The notes whose h-th harmonic it would be, and its own h-th harmonic.
    auto fonte = [&](int h) { return comprimida(bruta(m - SerieHarmonica::semitons(h))); };
    auto harmonico = [&](int h) { return comprimida(bruta(m + SerieHarmonica::semitons(h))); };
    for (int h = 2; h <= 7; ++h) s[FONTE_2 + h - 2] = fonte(h);
    s[HARMONICO_2] = harmonico(2);
    s[HARMONICO_3] = harmonico(3);
    s[BAIXO] = m == baixo ? 1.0f : 0.0f;
    s[NA_SERIE] = baixo >= 0 && m > baixo && SerieHarmonica::contem(m - baixo) ? 1.0f : 0.0f;
    s[ALTURA_NOTA] = static_cast<float>(m - DO_CENTRAL) / ALTURA;
    s[VIZINHAS] = comprimida(std::max(bruta(m - 1), bruta(m + 1)));
    s[HARMONICO_4] = harmonico(4);
    s[HARMONICO_5] = harmonico(5);
    for (int h = 8; h <= 10; ++h) s[FONTE_8 + h - 8] = fonte(h);
    s[PICO] = comprimida(notas.picos[n]);
    f(m, s);
  }
}

std::array<float, 12> PresencaNotas::estimar(const Notas& notas) {
  std::array<float, 12> chances{};
  julgar(notas, [&](int nota, const Sinais& sinais) {
    float& c = chances[static_cast<std::size_t>(nota % 12)];
    c = std::max(c, chance(sinais));
  });
  return chances;
}

}  // namespace tessara
