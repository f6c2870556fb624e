#pragma once

#include <array>
#include <string>
#include <vector>

#include "ouvir/PresencaNotas.h"

namespace tessara::teste {

// Fits the network PresencaNotas runs (one hidden layer of tanh units, a logistic output) on
// notes whose answer is known, by Adam over small batches, from fixed seeds so that a fit on the
// same notes gives the same weights; and writes them as RedePresencaNotas.h.
class TreinoRede {
 public:
  struct Exemplo {
    PresencaNotas::Sinais sinais;
    bool tocada;  // the note is played, not an overtone or noise
  };

  explicit TreinoRede(int ocultas);

  void treinar(const std::vector<Exemplo>& exemplos, int epocas);
  float chance(const PresencaNotas::Sinais& sinais) const;
  std::string cabecalho() const;

 private:
  static constexpr int ENTRADAS = PresencaNotas::SINAIS;

  double avancar(const PresencaNotas::Sinais& x, std::vector<double>& ocultas) const;

  int ocultas_;
  // Every weight in one list: the hidden layer's (unit by unit), its biases, the output's, its
  // bias.
  std::vector<double> pesos_;
};

}  // namespace tessara::teste
