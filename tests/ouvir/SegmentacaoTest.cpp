#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <vector>

#include "SinteseOuvir.h"
#include "ouvir/ReconhecedorAcordes.h"
#include "ouvir/SegmentadorAcordes.h"

namespace tessara {
namespace {

constexpr double DURACAO = 2.0;

// C, Am, F and G as the guitar's first fingerings play them, two seconds each.
struct Sequencia {
  std::vector<std::string> nomes{"C", "Am", "F", "G"};
  std::vector<float> som = teste::renderizar(24, {{{-1, 48, 52, 55, 60, 64}, DURACAO},
                                                  {{-1, 45, 52, 57, 60, 64}, DURACAO},
                                                  {{41, 48, 53, 57, 60, 65}, DURACAO},
                                                  {{43, 47, 50, 55, 59, 67}, DURACAO}});
};

const Sequencia& sequencia() {
  static const Sequencia s;
  return s;
}

TEST(Segmentacao, QuatroAcordesEmQuatroTrechosNasTrocas) {
  const Sequencia& s = sequencia();
  if (s.som.empty()) GTEST_SKIP() << "no General MIDI SoundFont installed";
  const auto segmentos =
      SegmentadorAcordes::segmentar(s.som.data(), s.som.size(), teste::TAXA_SINTESE);
  ASSERT_EQ(segmentos.size(), s.nomes.size());
  for (size_t i = 0; i < segmentos.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(segmentos[i].acorde.nome, s.nomes[i]);
    EXPECT_NEAR(segmentos[i].inicio, DURACAO * static_cast<double>(i), 0.25);
    if (i + 1 < segmentos.size()) {
      EXPECT_NEAR(segmentos[i].fim, DURACAO * static_cast<double>(i + 1), 0.25);
    }
  }
  EXPECT_GE(segmentos.back().fim, 4 * DURACAO - 0.25);
}

// Live, block by block as a sound card hands them over: each chord is named soon after its
// stroke and is the answer when the next comes; silence names none. The goal is 300 ms from
// the stroke; the floor here guards what the live smoother reaches now (printed).
TEST(Segmentacao, AoVivoCadaAcordeLogoAposOGolpe) {
  const Sequencia& s = sequencia();
  if (s.som.empty()) GTEST_SKIP() << "no General MIDI SoundFont installed";
  ReconhecedorAcordes reconhecedor(teste::TAXA_SINTESE);
  EXPECT_FALSE(reconhecedor.atual().temAcorde);
  constexpr size_t BLOCO = 512;
  std::vector<double> primeiraVez(s.nomes.size(), -1);
  std::vector<int> trocas(s.nomes.size(), 0);
  std::string anterior;
  for (size_t i = 0; i < s.som.size(); i += BLOCO) {
    reconhecedor.alimentar(s.som.data() + i, std::min(BLOCO, s.som.size() - i));
    const double t = static_cast<double>(i + BLOCO) / teste::TAXA_SINTESE;
    const auto k = std::min(s.nomes.size() - 1, static_cast<size_t>(t / DURACAO));
    const std::string nome = reconhecedor.atual().nome;
    // Just before the next stroke the chord on show is the one played.
    if (static_cast<size_t>((t + 0.05) / DURACAO) > k && k + 1 < s.nomes.size()) {
      EXPECT_EQ(nome, s.nomes[k]) << t;
    }
    if (nome == s.nomes[k] && primeiraVez[k] < 0)
      primeiraVez[k] = t - DURACAO * static_cast<double>(k);
    if (nome != anterior) ++trocas[k];
    anterior = nome;
  }
  for (size_t k = 0; k < s.nomes.size(); ++k) {
    SCOPED_TRACE(s.nomes[k]);
    std::cout << s.nomes[k] << ": named after " << primeiraVez[k] << " s, " << trocas[k]
              << " changes of name\n";
    EXPECT_GE(primeiraVez[k], 0);
    EXPECT_LT(primeiraVez[k], 0.7);
    // The attack, old and new strings mixed, is waited out rather than named.
    EXPECT_LE(trocas[k], 4) << "flickers";
  }
  const std::vector<float> silencio(static_cast<size_t>(teste::TAXA_SINTESE), 0.0f);
  reconhecedor.alimentar(silencio.data(), silencio.size());
  EXPECT_FALSE(reconhecedor.atual().temAcorde);
}

// One string plucked alone sounds its own fifth and third among its overtones; it is no chord,
// for the recording nor live once the stroke has been heard.
TEST(Segmentacao, UmaCordaSozinhaNaoEAcorde) {
  for (int corda : {40, 45, 50, 55, 59, 64}) {
    SCOPED_TRACE(corda);
    const auto som = teste::renderizar(24, {{{corda}, 1.5}});
    if (som.empty()) GTEST_SKIP() << "no General MIDI SoundFont installed";
    EXPECT_TRUE(SegmentadorAcordes::segmentar(som.data(), som.size(), teste::TAXA_SINTESE).empty());
    ReconhecedorAcordes reconhecedor(teste::TAXA_SINTESE);
    constexpr size_t BLOCO = 512;
    for (size_t i = 0; i < som.size(); i += BLOCO) {
      reconhecedor.alimentar(som.data() + i, std::min(BLOCO, som.size() - i));
      const double t = static_cast<double>(i + BLOCO) / teste::TAXA_SINTESE;
      if (t > 0.3) {
        EXPECT_FALSE(reconhecedor.atual().temAcorde) << t << " s: " << reconhecedor.atual().nome;
      }
    }
  }
}

// Played string by string, as Tessara plays a chord, the chord grows as each string comes in
// (G, then G7 when the top F does): a recording names it once, by all its notes.
TEST(Segmentacao, AcordeTocadoCordaACordaEhUmSo) {
  const struct {
    std::vector<int> notas;
    const char* nome;
  } casos[] = {{{43, 47, 50, 55, 59, 65}, "G7"},
               {{-1, 48, 52, 55, 60, 64}, "C"},
               {{-1, 45, 52, 57, 60, 64}, "Am"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    teste::Toque toque{caso.notas, 1.5};
    toque.comoTocar = true;
    const auto som = teste::renderizar(25, {toque});
    if (som.empty()) GTEST_SKIP() << "no General MIDI SoundFont installed";
    const auto segmentos =
        SegmentadorAcordes::segmentar(som.data(), som.size(), teste::TAXA_SINTESE);
    ASSERT_EQ(segmentos.size(), 1u);
    EXPECT_EQ(segmentos[0].acorde.nome, caso.nome);
  }
}

}  // namespace
}  // namespace tessara
