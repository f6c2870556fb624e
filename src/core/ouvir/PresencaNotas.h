#pragma once

#include <array>
#include <functional>
#include <vector>

namespace tessara {

// How likely each pitch class of a frame is played rather than an overtone of another string.
// Each note heard is judged on signs an ear uses too: its strength before and after the
// overtones are taken out, and at its strongest since the stroke; the notes below whose
// harmonics it could be, and its own harmonics above; whether it is the bass or on the bass's
// harmonic series; its height. A small network (RedePresencaNotas) turns them into the chance
// that the note is played, and a pitch class is as likely as its likeliest note.
class PresencaNotas {
 public:
  struct Notas {
    const std::vector<float>& brutas;  // strength per MIDI note as heard
    const std::vector<float>& limpas;  // the same with the overtones taken out
    const std::vector<float>& picos;   // per note, its greatest share of the strongest heard
                                       // since the stroke
    int minima;                        // the notes that count, lowest and highest
    int maxima;
    int gravesAte;  // the highest note that may be the bass
  };

  static constexpr int SINAIS = 21;
  using Sinais = std::array<float, SINAIS>;

  static std::array<float, 12> estimar(const Notas& notas);
  // Each note judged in the frame, with its signs as the network takes them.
  static void julgar(const Notas& notas, const std::function<void(int nota, const Sinais&)>& f);

 private:
  // The chance the network gives a note with these signs.
  static float chance(const Sinais& sinais);
};

}  // namespace tessara
