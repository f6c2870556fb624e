#include "TreinoRede.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>

namespace tessara::teste {

namespace {

constexpr std::size_t LOTE = 256;
constexpr double PASSO = 0.003;
constexpr double QUEDA_POR_EPOCA = 0.8;
constexpr double BETA1 = 0.9;
constexpr double BETA2 = 0.999;
constexpr double EPSILON = 1e-8;

std::string numero(double v) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.6gf", v);
  return texto;
}

}  // namespace

TreinoRede::TreinoRede(int ocultas)
    : ocultas_(ocultas), pesos_(static_cast<std::size_t>((ENTRADAS + 2) * ocultas + 1), 0.0) {
  std::mt19937 gerador(3);
  std::normal_distribution<double> normal(0.0, 1.0);
  const std::size_t n = static_cast<std::size_t>(ocultas_);
  for (std::size_t i = 0; i < n * ENTRADAS; ++i) pesos_[i] = normal(gerador) / std::sqrt(ENTRADAS);
  for (std::size_t k = 0; k < n; ++k)
    pesos_[n * ENTRADAS + n + k] = normal(gerador) / std::sqrt(static_cast<double>(n));
}

double TreinoRede::avancar(const PresencaNotas::Sinais& x, std::vector<double>& ocultas) const {
  const std::size_t n = static_cast<std::size_t>(ocultas_);
  ocultas.resize(n);
  double z = pesos_.back();
  for (std::size_t k = 0; k < n; ++k) {
    double a = pesos_[n * ENTRADAS + k];
    for (std::size_t j = 0; j < ENTRADAS; ++j) a += pesos_[k * ENTRADAS + j] * x[j];
    ocultas[k] = std::tanh(a);
    z += pesos_[n * ENTRADAS + n + k] * ocultas[k];
  }
  return 1.0 / (1.0 + std::exp(-z));
}

float TreinoRede::chance(const PresencaNotas::Sinais& sinais) const {
  std::vector<double> ocultas;
  return static_cast<float>(avancar(sinais, ocultas));
}

void TreinoRede::treinar(const std::vector<Exemplo>& exemplos, int epocas) {
  const std::size_t n = static_cast<std::size_t>(ocultas_);
  std::vector<double> m1(pesos_.size(), 0.0), m2(pesos_.size(), 0.0), g(pesos_.size());
  std::vector<std::size_t> ordem(exemplos.size());
  std::iota(ordem.begin(), ordem.end(), std::size_t{0});
  std::mt19937 gerador(5);
  std::vector<double> h;
  double passo = PASSO;
  long t = 0;
  for (int epoca = 0; epoca < epocas; ++epoca, passo *= QUEDA_POR_EPOCA) {
    std::shuffle(ordem.begin(), ordem.end(), gerador);
    for (std::size_t inicio = 0; inicio < ordem.size(); inicio += LOTE) {
      const std::size_t fim = std::min(ordem.size(), inicio + LOTE);
      std::fill(g.begin(), g.end(), 0.0);
      for (std::size_t q = inicio; q < fim; ++q) {
        const Exemplo& e = exemplos[ordem[q]];
        const double erro = avancar(e.sinais, h) - (e.tocada ? 1.0 : 0.0);
        for (std::size_t k = 0; k < n; ++k) {
          const double gh = erro * pesos_[n * ENTRADAS + n + k] * (1 - h[k] * h[k]);
          for (std::size_t j = 0; j < ENTRADAS; ++j) g[k * ENTRADAS + j] += gh * e.sinais[j];
          g[n * ENTRADAS + k] += gh;
          g[n * ENTRADAS + n + k] += erro * h[k];
        }
        g.back() += erro;
      }
      ++t;
      const double tamanho = static_cast<double>(fim - inicio);
      for (std::size_t i = 0; i < pesos_.size(); ++i) {
        const double gi = g[i] / tamanho;
        m1[i] = BETA1 * m1[i] + (1 - BETA1) * gi;
        m2[i] = BETA2 * m2[i] + (1 - BETA2) * gi * gi;
        const double mh = m1[i] / (1 - std::pow(BETA1, static_cast<double>(t)));
        const double vh = m2[i] / (1 - std::pow(BETA2, static_cast<double>(t)));
        pesos_[i] -= passo * mh / (std::sqrt(vh) + EPSILON);
      }
    }
  }
}

std::string TreinoRede::cabecalho() const {
  const std::size_t n = static_cast<std::size_t>(ocultas_);
  auto lista = [&](std::size_t de, std::size_t quantos) {
    std::string s;
    for (std::size_t i = 0; i < quantos; ++i) s += (i ? ", " : "") + numero(pesos_[de + i]);
    return s;
  };
  std::string s =
      "#pragma once\n\nnamespace tessara {\n\n"
      "// The weights of the network PresencaNotas runs: one hidden layer of tanh units over a "
      "note's\n// signs, then a logistic output. Written by the test TreinarRedePresencaNotas "
      "(see there).\nstruct RedePresencaNotas {\n";
  s += "  static constexpr int ENTRADAS = " + std::to_string(ENTRADAS) + ";\n";
  s += "  static constexpr int OCULTAS = " + std::to_string(n) + ";\n";
  s += "  static constexpr float OCULTA[OCULTAS][ENTRADAS] = {\n";
  for (std::size_t k = 0; k < n; ++k) s += "      {" + lista(k * ENTRADAS, ENTRADAS) + "},\n";
  s += "  };\n";
  s += "  static constexpr float VIES_OCULTA[OCULTAS] = {" + lista(n * ENTRADAS, n) + "};\n";
  s += "  static constexpr float SAIDA[OCULTAS] = {" + lista(n * ENTRADAS + n, n) + "};\n";
  s += "  static constexpr float VIES_SAIDA = " + numero(pesos_.back()) + ";\n";
  s += "};\n\n}  // namespace tessara\n";
  return s;
}

}  // namespace tessara::teste
