#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "SinteseOuvir.h"
#include "ouvir/Cromagrama.h"
#include "ouvir/PresencaNotas.h"

namespace tessara {
namespace {

constexpr int NYLON = 24;

// The chance of each pitch class, averaged over the frames soon after the stroke.
std::array<float, 12> chanceMedia(const std::vector<float>& som) {
  std::array<float, 12> soma{};
  int quadros = 0;
  Cromagrama cromagrama(teste::TAXA_SINTESE);
  cromagrama.observar([&](const PresencaNotas::Notas& notas, const QuadroCroma& q) {
    if (q.peso < 1 || q.silencio()) return;
    const auto chance = PresencaNotas::estimar(notas);
    for (size_t pc = 0; pc < 12; ++pc) soma[pc] += chance[pc];
    ++quadros;
  });
  cromagrama.alimentar(som.data(), som.size(), [](const QuadroCroma&) {});
  for (float& s : soma) s /= static_cast<float>(std::max(1, quadros));
  return soma;
}

struct Caso {
  const char* nome;
  std::vector<int> notas;  // MIDI, lowest first
  std::set<int> ouvidas;   // the pitch classes of those notes
  std::set<int> ausentes;  // overtones of them, not played
};

// A lone string's twelfth and seventeenth are not notes played; G7's top F, on the pitch class
// of G's seventh harmonic, is (G7 was heard as G while pitch classes, not notes, were judged).
TEST(PresencaNotas, NotasTocadasSeparadasDosHarmonicos) {
  const std::vector<Caso> casos = {
      {"A2 alone", {45}, {9}, {4, 1, 7}},
      {"G7 (320001)", {43, 47, 50, 55, 59, 65}, {7, 11, 2, 5}, {9, 6, 4}},
      {"C (x32010)", {48, 52, 55, 60, 64}, {0, 4, 7}, {11, 2, 10}},
  };
  for (const Caso& c : casos) {
    const auto som = teste::renderizar(NYLON, {{c.notas, 1.0}});
    if (som.empty()) GTEST_SKIP() << "no General MIDI SoundFont installed (fluid-soundfont-gm)";
    const auto chance = chanceMedia(som);
    for (int pc : c.ouvidas)
      EXPECT_GT(chance[static_cast<size_t>(pc)], 0.5f) << c.nome << " " << pc;
    for (int pc : c.ausentes)
      EXPECT_LT(chance[static_cast<size_t>(pc)], 0.5f) << c.nome << " " << pc;
  }
}

}  // namespace
}  // namespace tessara
