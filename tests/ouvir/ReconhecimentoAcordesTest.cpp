#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "NucleoTeste.h"
#include "SinteseOuvir.h"
#include "TreinoRede.h"
#include "app/Fachada.h"
#include "app/VistaAcorde.h"
#include "chords/Especialista.h"
#include "model/PosicaoHarmonicaInstrumentoCordas.h"
#include "ouvir/Cromagrama.h"
#include "ouvir/SegmentadorAcordes.h"
#include "ouvir/VocabularioAcordes.h"

namespace tessara {
namespace {

constexpr int PROGRAMA_NYLON = 24;
constexpr int PROGRAMA_ACO = 25;
// Each chord sounds this long, then rests while its strings ring out.
constexpr double DURACAO = 1.2;
constexpr double PAUSA = 0.4;

struct Esperado;
uint16_t comBaixo(const Esperado& e);

// A chord as the ear should name it: root, the pitch classes above it, the bass.
struct Esperado {
  std::string nome;
  int raiz = 0;
  uint16_t classes = 0;
  int baixo = 0;

  bool operator==(const Esperado& o) const {
    return raiz == o.raiz && baixo == o.baixo && comBaixo(*this) == comBaixo(o);
  }
};

Esperado lerNome(const std::string& nome) {
  const IdiomaAcordes ingles{Gramatica::Ingles, ""};
  const int32_t codigo = Especialista::interpretar(nome, ingles);
  Esperado e;
  e.nome = nome;
  e.raiz = Especialista::getClasseRaiz(codigo);
  e.classes = VocabularioAcordes::mascaraDoCodigo(codigo);
  const int baixo = Especialista::getBaixo(codigo);
  e.baixo = baixo < 0 ? e.raiz : Especialista::classeGrafia(baixo);
  return e;
}

// What sounds: A/G and A7/G are the same notes over the same bass, and no ear tells them apart.
uint16_t comBaixo(const Esperado& e) {
  return static_cast<uint16_t>(e.classes | 1u << ((e.baixo - e.raiz + 12) % 12));
}

struct Amostra {
  Esperado esperado;  // the base's chord, with the fingering's lowest note as the bass
  std::vector<int> notas;
  std::string doNomeador;  // what the chord namer calls the fingering
};

// The qualities heard (English names), one spelling per root; slash chords of them too.
bool qualidadeOuvida(const std::string& sufixo) {
  static const std::set<std::string> sufixos = {"",    "m",     "7",   "maj7", "m7",
                                                "dim", "m(b5)", "aug", "sus2", "sus4",
                                                "6",   "m6",    "9",   "m7b5", "add9"};
  const auto barra = sufixo.find('/');
  return sufixos.count(sufixo.substr(0, barra)) != 0;
}

// What the chord namer calls a fingering on its own, whatever chord is open.
std::string primeiraLeitura(const Fachada& fachada, const std::vector<int>& casas) {
  const auto leituras = fachada.leiturasCasas(casas);
  return leituras.empty() ? std::string() : leituras.front();
}

// A fingering (0 = the first) of every chord of the shipped base the ear knows, on the guitar,
// and the guitar's own sound.
std::vector<Amostra> amostrasDaBase(int& programa, int posicao = 0) {
  teste::NucleoTeste ambiente;
  std::filesystem::copy_file(std::filesystem::path(TESSARA_BIN_DIR) / "chords-en.bin",
                             ambiente.programa() / "chords-en.bin");
  Fachada& fachada = ambiente.nucleo.fachada();
  fachada.setInstrumento(0);
  programa = fachada.getInstrumentoAtual()->getSom();
  std::vector<Amostra> amostras;
  std::set<std::pair<int, std::string>> vistos;
  for (const std::string& nome : fachada.getNomesAcordes()) {
    const size_t raiz = nome.size() > 1 && (nome[1] == '#' || nome[1] == 'b') ? 2 : 1;
    const std::string sufixo = nome.substr(raiz);
    if (!qualidadeOuvida(sufixo)) continue;
    Esperado esperado = lerNome(nome);
    if (!vistos.insert({esperado.raiz, sufixo}).second) continue;  // Db after C#
    VistaAcorde vista = fachada.abrirAcorde(nome);
    for (int i = 0; i < posicao && vista.posicao != nullptr; ++i)
      vista = fachada.passarPosicao(true);
    if (vista.posicao == nullptr) continue;
    const std::vector<int> notas = fachada.getNotasCasas(vista.posicao->getCasas());
    const auto grave = std::find_if(notas.begin(), notas.end(), [](int n) { return n >= 0; });
    if (grave == notas.end()) continue;
    esperado.baixo = *grave % 12;
    amostras.push_back({esperado, notas, primeiraLeitura(fachada, vista.posicao->getCasas())});
  }
  return amostras;
}

// Every sample rendered once per sound, kept for the tests of this file.
class ReconhecimentoAcordesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    amostras_ = new std::vector<Amostra>(amostrasDaBase(programaGuitarra_));
    sons_ = new std::map<std::pair<int, bool>, std::vector<float>>;
  }
  static void TearDownTestSuite() {
    delete amostras_;
    delete sons_;
  }

  static std::vector<float> renderizar(const std::vector<Amostra>& amostras, int programa,
                                       bool comoTocar = false) {
    std::vector<teste::Toque> toques;
    for (const Amostra& a : amostras) {
      toques.push_back({a.notas, DURACAO, comoTocar});
      toques.push_back({{}, PAUSA});
    }
    return teste::renderizar(programa, toques);
  }

  const std::vector<float>& som(int programa, bool comoTocar) {
    auto& s = (*sons_)[{programa, comoTocar}];
    if (s.empty()) s = renderizar(*amostras_, programa, comoTocar);
    return s;
  }

  // Each sample's stretch of `tudo`, with white noise `ruidoDb` under it when positive.
  static void paraCadaTrecho(const std::vector<float>& tudo, size_t amostras, double ruidoDb,
                             const std::function<void(size_t, std::vector<float>&)>& f) {
    std::mt19937 gerador(7);
    const auto tamanho = static_cast<size_t>(DURACAO * teste::TAXA_SINTESE);
    for (size_t i = 0; i < amostras; ++i) {
      const auto inicio = std::min(
          tudo.size(),
          static_cast<size_t>(static_cast<double>(i) * (DURACAO + PAUSA) * teste::TAXA_SINTESE));
      std::vector<float> trecho(
          tudo.begin() + static_cast<std::ptrdiff_t>(inicio),
          tudo.begin() + static_cast<std::ptrdiff_t>(std::min(tudo.size(), inicio + tamanho)));
      if (ruidoDb > 0) adicionarRuido(trecho, ruidoDb, gerador);
      f(i, trecho);
    }
  }

  // The share of the samples named exactly, printing the misses as a confusion table. The
  // chords are struck, or played string by string as Tessara plays them.
  double acertos(int programa, double ruidoDb, bool comoTocar = false) {
    const std::vector<float>& tudo = som(programa, comoTocar);
    if (tudo.empty()) return -1;
    std::map<std::pair<std::string, std::string>, int> confusoes;
    int certos = 0;
    int comoNomeador = 0;
    paraCadaTrecho(tudo, amostras_->size(), ruidoDb, [&](size_t i, std::vector<float>& trecho) {
      const auto segmentos =
          SegmentadorAcordes::segmentar(trecho.data(), trecho.size(), teste::TAXA_SINTESE);
      const auto maior = std::max_element(
          segmentos.begin(), segmentos.end(),
          [](const auto& a, const auto& b) { return a.fim - a.inicio < b.fim - b.inicio; });
      const std::string ouvido = maior == segmentos.end() ? "-" : maior->acorde.nome;
      const Esperado& esperado = (*amostras_)[i].esperado;
      const std::string& doNomeador = (*amostras_)[i].doNomeador;
      const bool certo = ouvido != "-" && lerNome(ouvido) == esperado;
      const bool comoONomeador =
          ouvido != "-" && !doNomeador.empty() && lerNome(ouvido) == lerNome(doNomeador);
      certos += certo ? 1 : 0;
      comoNomeador += certo || comoONomeador ? 1 : 0;
      if (!certo) {
        ++confusoes[{esperado.nome + (esperado.baixo != esperado.raiz
                                          ? " (bass " + std::to_string(esperado.baixo) + ")"
                                          : ""),
                     ouvido + (comoONomeador ? " (as the namer names the fingering)" : "")}];
      }
    });
    std::cout << "program " << programa << (comoTocar ? " string by string" : "") << ", noise "
              << ruidoDb << " dB: " << certos << " of " << amostras_->size() << ", " << comoNomeador
              << " as the namer names the fingering\n";
    for (const auto& [par, vezes] : confusoes) {
      std::cout << "  " << par.first << " -> " << par.second
                << (vezes > 1 ? " x" + std::to_string(vezes) : "") << "\n";
    }
    return static_cast<double>(certos) / static_cast<double>(amostras_->size());
  }

  // White noise `snrDb` below the clip's own power.
  static void adicionarRuido(std::vector<float>& trecho, double snrDb, std::mt19937& gerador) {
    double potencia = 0;
    for (float a : trecho) potencia += static_cast<double>(a) * a;
    potencia /= static_cast<double>(std::max<size_t>(1, trecho.size()));
    std::normal_distribution<float> ruido(
        0.0f, static_cast<float>(std::sqrt(potencia / std::pow(10.0, snrDb / 10))));
    for (float& a : trecho) a += ruido(gerador);
  }

  static std::vector<Amostra>* amostras_;
  static int programaGuitarra_;
  static std::map<std::pair<int, bool>, std::vector<float>>* sons_;
};

std::vector<Amostra>* ReconhecimentoAcordesTest::amostras_ = nullptr;
int ReconhecimentoAcordesTest::programaGuitarra_ = 0;
std::map<std::pair<int, bool>, std::vector<float>>* ReconhecimentoAcordesTest::sons_ = nullptr;

TEST_F(ReconhecimentoAcordesTest, AmostraCobreTriadesESetimasEmTodasAsRaizes) {
  ASSERT_GE(amostras_->size(), 200u);
  std::set<int> raizes;
  for (const Amostra& a : *amostras_) raizes.insert(a.esperado.raiz);
  EXPECT_EQ(raizes.size(), 12u);
}

// The guitar's own sound (the steel-string guitar) named right at least 95 % of the time, and
// 90 % with white noise at 20 dB or on the nylon or steel guitar. It reaches 97 %, 96 %, 94 % and
// 97 % now. The misses are printed as a table: the base's chord, then what was heard. Some are the
// notes' own doing: a sixth chord without its fifth sounds as the minor chord over its third, which
// is what the chord namer calls the fingering too. Played string by string, 160 ms apart, as
// Tessara plays a chord, 83 % are named right (a lower string's twelfth passes for a ninth, and
// a slash chord's bass, played first, is lost under the later strings' plucks).
TEST_F(ReconhecimentoAcordesTest, PrimeirasPosicoesDaBaseNomeadasExatamente) {
  const double limpo = acertos(programaGuitarra_, 0);
  if (limpo < 0) GTEST_SKIP() << "no General MIDI SoundFont installed (fluid-soundfont-gm)";
  EXPECT_GE(limpo, 0.95);
  EXPECT_GE(acertos(programaGuitarra_, 20), 0.90);
  EXPECT_GE(acertos(PROGRAMA_NYLON, 0), 0.90);
  EXPECT_GE(acertos(PROGRAMA_ACO, 0), 0.90);
  EXPECT_GE(acertos(programaGuitarra_, 0, true), 0.80);
}

// Fits PresencaNotas's network afresh and writes RedePresencaNotas.h into the working folder:
// the nylon guitar, the same under white noise at 20 dB and the steel guitar play the second to
// fifth fingerings of the base, and each note judged in the frames soon after a stroke is an
// example, played or not. The first fingerings, which the test above judges, are left out.
// Run with --gtest_also_run_disabled_tests; about a minute.
TEST_F(ReconhecimentoAcordesTest, DISABLED_TreinarRedePresencaNotas) {
  constexpr int OCULTAS = 32;
  constexpr int EPOCAS = 8;
  std::vector<teste::TreinoRede::Exemplo> exemplos;
  for (int posicao = 1; posicao <= 4; ++posicao) {
    int somDaGuitarra = 0;  // not used: the fit hears both guitars
    const std::vector<Amostra> amostras = amostrasDaBase(somDaGuitarra, posicao);
    for (const auto& [programa, ruido] :
         {std::pair{PROGRAMA_NYLON, 0.0}, std::pair{PROGRAMA_NYLON, 20.0},
          std::pair{PROGRAMA_ACO, 0.0}}) {
      const std::vector<float> tudo = renderizar(amostras, programa);
      if (tudo.empty()) GTEST_SKIP() << "no General MIDI SoundFont installed";
      paraCadaTrecho(tudo, amostras.size(), ruido, [&](size_t i, std::vector<float>& trecho) {
        const std::set<int> tocadas(amostras[i].notas.begin(), amostras[i].notas.end());
        Cromagrama cromagrama(teste::TAXA_SINTESE);
        cromagrama.observar([&](const PresencaNotas::Notas& notas, const QuadroCroma& q) {
          if (q.peso < 1 || q.silencio()) return;
          PresencaNotas::julgar(notas, [&](int nota, const PresencaNotas::Sinais& sinais) {
            exemplos.push_back({sinais, tocadas.count(nota) != 0});
          });
        });
        cromagrama.alimentar(trecho.data(), trecho.size(), [](const QuadroCroma&) {});
      });
    }
  }
  teste::TreinoRede rede(OCULTAS);
  rede.treinar(exemplos, EPOCAS);
  int certos = 0;
  for (const auto& e : exemplos) certos += (rede.chance(e.sinais) >= 0.5f) == e.tocada ? 1 : 0;
  std::ofstream("RedePresencaNotas.h") << rede.cabecalho();
  std::cout << exemplos.size() << " notes, "
            << 100.0 * certos / static_cast<double>(exemplos.size())
            << " % judged right; written to RedePresencaNotas.h in "
            << std::filesystem::current_path() << "\n";
}

}  // namespace
}  // namespace tessara
