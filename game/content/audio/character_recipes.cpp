/*
 * Turns a character number into that character's flight, hit, break and intro clips by scaling the
 * shared recipes. The remainder by six sets the pitch, and the quotient by six sets how long the
 * impacts last. Noise seeds are computed from the number as well, so a character gets the same
 * recipe inputs on each run. The launch shout takes no character and is built from fixed glides.
 */
#include "game/content/audio/character_recipes.h"

#include <cmath>
#include <string>

#include "engine/audio/synth.h"
#include "game/content/audio/recipe_parts.h"

namespace {

using eng::Signal;
using eng::Synth;
using eng::Wave;
using namespace sound_recipes;

// Six pitches times three body builds: light ones sound higher and snappier.
float PitchOf(int character) { return std::exp2((float(character % 6) - 2.5f) / 7.0f); }
// The integer division is wanted: characters 0 to 5 get 0.8, 6 to 11 get 1.0 and 12 to 17 get 1.2.
float BuildOf(int character) { return 0.8f + 0.2f * float(character / 6); }

std::string Name(const char* what, int character, int entry = -1) {
  std::string name = std::string(what) + "_c" + std::to_string(character);
  if (entry >= 0) name += "_" + std::to_string(entry);
  return name;
}

}  // namespace

SOUND_CHARACTER CharacterSounds(int c) {
  const float pitch = PitchOf(c), build = BuildOf(c);
  const std::uint64_t seed = 5000 + std::uint64_t(c) * 17;
  SOUND_CHARACTER s;
  // Wind past the body with a faint whistle at the character's pitch.
  Signal wind = Whoosh(500 * pitch, 2600 * pitch, 1.3f, seed);
  Signal whistle = Synth::Sweep(700 * pitch, 900 * pitch, 1.3f, Wave::Sine)
                       .Envelope({.attack = 0.4f, .decay = 0, .sustain = 1, .release = 0.6f})
                       .Gain(0.08f);
  s.AirFlying = Synth::Mix(wind, whistle).Normalize(0.5f).ToClip(Name("AirFlying", c));
  for (int i = 0; i < 3; ++i) {
    // Gives 0.91, 1.0 and 1.09, so the three takes differ in brightness or starting pitch while a
    // thud still lands on the same low note.
    const float vary = 1.0f + 0.09f * float(i - 1);
    s.BodyHit.push_back(Thud(210 * pitch * vary, 55 * pitch, 0.14f * build + 0.02f * i, seed + 1 + i)
                            .ToClip(Name("BodyHit", c, i)));
    s.BoneBreak.push_back(Crack(1500 * pitch * vary, 0.2f * build, seed + 11 + i).ToClip(Name("BoneBreak", c, i)));
  }
  return s;
}

eng::AudioClipPtr IntroExplosionFor(int c) {
  return Boom(1.3f + 0.02f * float(c % 5), 2200 + 110 * float(c), 52 + 3 * float(c % 6), 9000 + std::uint64_t(c))
      .ToClip(Name("IntroExplosion", c));
}

eng::AudioClipPtr WooHooShout() {
  // Two vowel-like glides through a dull filter: "woo" rising, "hoo" up and down.
  Signal woo = Synth::Sweep(260, 430, 0.28f, Wave::Saw).LowPass(900).Envelope({.attack = 0.03f, .release = 0.08f});
  // The two sweeps meet at 560 Hz, so the pitch turns over without a jump. The envelope goes on
  // after joining, which gives the pair a single attack.
  Signal hoo = Synth::Concat({Synth::Sweep(360, 560, 0.16f, Wave::Saw), Synth::Sweep(560, 330, 0.3f, Wave::Saw)})
                   .LowPass(1100)
                   .Envelope({.attack = 0.02f, .release = 0.15f});
  Signal breath = Synth::Noise(0.74f, 77).HighPass(1500).LowPass(4000).Gain(0.06f);
  return Synth::Mix(Synth::Concat({woo, Synth::Silence(0.04f), hoo}), breath).Normalize(0.75f).ToClip("WooHoo");
}
