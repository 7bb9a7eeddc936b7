/*
 * Synthesises the effect clips into one bank and arranges the music loops into a playlist. Small
 * functions build the sets that hold variants; Synthesise gathers them, loops over the characters
 * and builds the single clips in place. The two public functions keep their results in function
 * statics, so the costly work runs on the first call and later calls return the same objects.
 * Position in a set carries meaning, such as refused before unlocked in a lock set, so entries
 * must not be reordered.
 */
#include "game/content/audio/sound_bank_recipes.h"

#include <cmath>
#include <string>

#include "engine/audio/synth.h"
#include "game/content/audio/character_recipes.h"
#include "game/content/audio/music_recipes.h"
#include "game/content/audio/recipe_parts.h"

namespace {

using eng::Signal;
using eng::Synth;
using eng::Wave;
using namespace sound_recipes;

// Entries 3 and 5 mirror each other: one sweeps from 500 up to 1400 Hz, the other back down.
// Levels are set here with Gain because Tick does not normalise its result.
ClipSet Clicks() {
  return {{
      Tick(1800, 0.035f, Wave::Square).Gain(0.35f).ToClip("Click0"),                     // most buttons
      Tick(1200, 0.05f, Wave::Sine).Gain(0.6f).ToClip("Click1"),                         // soft
      Synth::Concat({Tick(2200, 0.025f, Wave::Square), Synth::Silence(0.03f), Tick(2600, 0.025f, Wave::Square)})
          .Gain(0.3f)
          .ToClip("Click2"),                                                             // double tick
      Synth::Sweep(500, 1400, 0.06f, Wave::Sine).Envelope({.attack = 0.002f, .release = 0.03f}).Gain(0.6f).ToClip("Click3"),  // pop
      Tick(700, 0.06f, Wave::Triangle).Gain(0.7f).ToClip("Click4"),                      // low knock
      Synth::Sweep(1400, 500, 0.07f, Wave::Sine).Envelope({.attack = 0.002f, .release = 0.03f}).Gain(0.6f).ToClip("Click5"),  // close
  }};
}

// In the last entry notes start 0.06 s apart but ring for 0.5 s, so they pile up into a chord that
// ends at 3 * 0.06 + 0.5 = 0.68 s.
ClipSet Gifts() {
  return {{
      Chime(Synth::NoteHz("E6"), 0.09f).Gain(0.5f).ToClip("Gift0"),  // one step of a count-up
      ChimeLine("C6 G6", 0.07f, 0.3f).Normalize(0.6f).ToClip("Gift1"),
      ChimeLine("C6 E6 G6 C7", 0.06f, 0.5f).Normalize(0.7f).ToClip("Gift2"),  // coins credited
  }};
}

// The first three are the same rising fourth at different pitches, so repeated pickups vary while
// still sounding like one event.
ClipSet CoinPickups() {
  return {{
      ChimeLine("B5 E6", 0.06f, 0.3f).Normalize(0.6f).ToClip("coinPickup0"),
      ChimeLine("C6 F6", 0.06f, 0.3f).Normalize(0.6f).ToClip("coinPickup1"),
      ChimeLine("A5 D6", 0.06f, 0.3f).Normalize(0.6f).ToClip("coinPickup2"),
      ChimeLine("C6 E6 G6 C7 E7", 0.05f, 0.6f).Normalize(0.7f).ToClip("coinPickup3"),  // end of a count-up
  }};
}

// Bursts of 20 to 25 ms, set to a low level of 0.3. Separate seeds and cutoffs keep the three from
// sounding identical.
ClipSet Typings() {
  return {{
      Synth::Noise(0.02f, 31).HighPass(2500).Decay(0.004f).Normalize(0.3f).ToClip("Typing0"),
      Synth::Mix(Synth::Noise(0.025f, 32).HighPass(1800).Decay(0.005f), Tick(900, 0.02f, Wave::Square).Gain(0.3f))
          .Normalize(0.3f)
          .ToClip("Typing1"),
      Synth::Mix(Synth::Noise(0.025f, 33).HighPass(3500).Decay(0.004f), Tick(1500, 0.02f, Wave::Sine).Gain(0.4f))
          .Normalize(0.3f)
          .ToClip("Typing2"),
  }};
}

// Refused (0) and unlocked or bought (1) for one kind of lock.
ClipSet Lock(const char* name, float buzzHz, Wave buzzWave, const char* unlockNotes) {
  // The digit added to the name matches the entry's place in the set.
  return {{
      Buzz(buzzHz, buzzWave).ToClip(std::string(name) + "0"),
      ChimeLine(unlockNotes, 0.08f, 0.45f).Normalize(0.7f).ToClip(std::string(name) + "1"),
  }};
}

ClipSet Explosions() {
  ClipSet set;
  // Later entries are longer, duller and deeper: entry 0 lasts 1.1 s with a 3200 Hz cutoff and a
  // 75 Hz sub, entry 2 lasts 1.4 s with 2200 Hz and 59 Hz.
  for (int i = 0; i < 3; ++i)
    set.push_back(Boom(1.1f + 0.15f * i, 3200 - 500 * i, 75 - 8 * i, 200 + i).ToClip("Explosion" + std::to_string(i)));
  return set;
}

ClipSet VehicleBreaks() {
  ClipSet set;
  for (int i = 0; i < 3; ++i) {
    // The cutoff closes to 300 Hz from 2200, 1900 or 1600 Hz, so the crunch gets duller across the
    // variants while the metal part below gets higher.
    Signal crunch = Synth::Noise(0.35f, 300 + i).LowPass(2200 - 300 * i, 300).Decay(0.08f);
    Signal metal = Synth::Mix(Synth::Sweep(640 + 90 * i, 210, 0.3f, Wave::Square).LowPass(2500).Decay(0.07f).Gain(0.35f),
                              Synth::Tone(1870 + 130 * i, 0.3f, Wave::Sine).Decay(0.05f).Gain(0.25f));
    set.push_back(Synth::Mix(crunch, metal).Normalize(0.85f).ToClip("BreakVehicle" + std::to_string(i)));
  }
  return set;
}

// A higher spring rings for less time: 230 Hz lasts 0.4 s, 180 Hz 0.45 s and 150 Hz 0.5 s.
ClipSet Paddings() {
  return {{Boing(180, 0.45f).ToClip("PaddingSound0"), Boing(230, 0.4f).ToClip("PaddingSound1"),
           Boing(150, 0.5f).ToClip("PaddingSound2")}};
}

// The quieter tone is exactly an octave up, which brightens the beep without being heard as a
// second note.
eng::AudioClipPtr CountDownBeep() {
  return Synth::Mix(Synth::Tone(880, 0.16f, Wave::Sine), Synth::Tone(1760, 0.16f, Wave::Sine).Gain(0.2f))
      .Envelope({.attack = 0.003f, .release = 0.04f})
      .Normalize(0.6f)
      .ToClip("CountDown0");
}

// The chimes enter at 0.15 s, before the 0.25 s whoosh has ended, so the two join without a gap.
eng::AudioClipPtr FinishPopupClip() {
  return Synth::Layer(Whoosh(400, 3500, 0.25f, 401), ChimeLine("G5 C6", 0.07f, 0.35f).Gain(0.6f), 0.15f)
      .Normalize(0.7f)
      .ToClip("FinishPopup0");
}

SoundBankClips Synthesise() {
  SoundBankClips b;
  // A silent clip rather than a null one, because the cache writer rejects a bank that has a null
  // slot.
  b.none = eng::AudioClip::Silent("none");
  b.Click = Clicks();
  b.Gift = Gifts();
  b.coinPickup = CoinPickups();
  b.Typing = Typings();
  b.LockMap = Lock("LockMap", 140, Wave::Square, "C5 E5 G5 C6");
  b.LockCharacter = Lock("LockCharacter", 170, Wave::Saw, "D5 F#5 A5 D6");
  b.LockVechicle = Lock("LockVechicle", 110, Wave::Square, "G4 B4 D5 G5");
  b.BreakVehicle = VehicleBreaks();
  b.Explosion = Explosions();
  b.CountDown = {{CountDownBeep()}};
  b.FinishPopup = {{FinishPopupClip()}};
  b.PaddingSound = Paddings();
  // Both lists are filled in character order, so a character's number is its index in each of
  // them.
  for (int c = 0; c < kCharacterCount; ++c) {
    b._Character.push_back(CharacterSounds(c));
    b.IntroExplosion.push_back(IntroExplosionFor(c));
  }

  b.DeleteLv = Synth::Mix(Synth::Sweep(900, 180, 0.3f, Wave::Square).LowPass(1500).Decay(0.1f).Gain(0.4f),
                          Synth::Noise(0.3f, 501).LowPass(1200, 200).Decay(0.08f))
                   .Normalize(0.6f)
                   .ToClip("DeleteLv");
  b.Slide = Whoosh(300, 3000, 0.35f, 502).ToClip("Slide");
  b.ChoosePose = Synth::Sweep(300, 900, 0.08f, Wave::Triangle).Envelope({.attack = 0.002f, .release = 0.04f}).Normalize(0.6f).ToClip("ChoosePose");
  // The melody adds up to 0.5 + 0.5 + 0.5 + 1.5 = 3 beats, the length of the bass note under it,
  // so both last 0.42 s. Change the two strings together.
  b.NewRecord = Synth::Mix(Synth::Melody("C5:0.5 E5:0.5 G5:0.5 C6:1.5", 0.14f, Wave::Square, {.attack = 0.005f, .release = 0.05f}).LowPass(3000).Gain(0.4f),
                           Synth::Melody("C4:3", 0.14f, Wave::Triangle, {.attack = 0.01f, .release = 0.1f}).Gain(0.4f))
                    .Normalize(0.7f)
                    .ToClip("NewRecord");
  // Three semitone steps down and a held last note: 6 beats of 0.22 s make 1.32 s.
  b.Lose = Synth::Melody("G4:1 F#4:1 F4:1 E4:3", 0.22f, Wave::Saw, {.attack = 0.01f, .release = 0.08f})
               .LowPass(1200)
               .Normalize(0.6f)
               .ToClip("Lose");
  b.Item = ChimeLine("E6 G#6 B6 E7 B6 E7", 0.045f, 0.4f).Normalize(0.65f).ToClip("Item");
  {
    Signal drop;
    // Two pitches alternate and creep up by 2 percent per chime. The i % 3 term makes the spacing
    // uneven, so it sounds like loose coins: starts fall at 0, 0.083, 0.166, 0.21, 0.293 and 0.376
    // s.
    for (int i = 0; i < 6; ++i) drop = Synth::Layer(drop, Chime(Synth::NoteHz(i % 2 ? "D7" : "A6") * (1 + 0.02f * i), 0.25f), 0.07f * i + 0.013f * (i % 3));
    b.CoinDrop = std::move(drop).Normalize(0.7f).ToClip("CoinDrop");
  }
  b.BonusSound = ChimeLine("C6 D6 E6 G6 A6 C7", 0.07f, 0.5f).Normalize(0.7f).ToClip("BonusSound");
  b.BonusPick = Synth::Mix(Synth::Sweep(600, 1800, 0.1f, Wave::Sine).Envelope({.attack = 0.002f, .release = 0.05f}),
                           Chime(Synth::NoteHz("A6"), 0.2f).Gain(0.5f))
                    .Normalize(0.65f)
                    .ToClip("BonusPick");
  b.MagnetEquip = Synth::Sweep(120, 480, 0.35f, Wave::Square).LowPass(1400).Envelope({.attack = 0.01f, .release = 0.1f}).Normalize(0.5f).ToClip("MagnetEquip");
  // The whoosh runs from high to low here, so the air closes down together with the falling saw
  // tone; both last 0.5 s.
  b.DisableFan = Synth::Mix(Synth::Sweep(420, 90, 0.5f, Wave::Saw).LowPass(900).Gain(0.5f), Whoosh(2000, 300, 0.5f, 503))
                     .Envelope({.attack = 0.01f, .release = 0.15f})
                     .Normalize(0.5f)
                     .ToClip("DisableFan");
  b.MagnetEffect = Synth::Sweep(2400, 600, 0.09f, Wave::Square).LowPass(3500).Envelope({.attack = 0.002f, .release = 0.03f}).Normalize(0.4f).ToClip("MagnetEffect");
  b.Upgrade = ChimeLine("G5 B5 D6", 0.08f, 0.35f).Normalize(0.65f).ToClip("Upgrade");
  // The bass lasts 6 * 0.08 = 0.48 s, the span of the six chime starts. The last chime begins at
  // 0.4 s and rings on alone until 1.0 s.
  b.UpgradeComplete = Synth::Mix(ChimeLine("C6 E6 G6 C7 G6 C7", 0.08f, 0.6f),
                                 Synth::Melody("C4:6", 0.08f, Wave::Triangle, {.attack = 0.01f, .release = 0.2f}).Gain(0.4f))
                          .Normalize(0.7f)
                          .ToClip("UpgradeComplete");
  b.WooHoo = WooHooShout();
  // Both parts start together: the whoosh is over at 0.3 s, while the last chime starts at 0.25 s
  // and carries the tail to 0.95 s.
  b.CoinRewarded = Synth::Layer(ChimeLine("C6 E6 G6 C7 E7 G7", 0.05f, 0.7f), Whoosh(800, 5000, 0.3f, 504).Gain(0.5f), 0.0f)
                       .Normalize(0.75f)
                       .ToClip("CoinRewarded");
  return b;
}

}  // namespace

// The language initialises the static once, even if threads race for the first call, and it lives
// until the program exits, so callers may keep the reference.
const SoundBankClips& SynthesisedSoundBank() {
  static const SoundBankClips bank = Synthesise();
  return bank;
}

const std::vector<eng::AudioClipPtr>& SynthesisedMusic() {
  static const std::vector<eng::AudioClipPtr> music = [] {
    // The seven entries share three clips by pointer, so each loop is rendered once and the cache
    // writer also stores it once.
    eng::AudioClipPtr styles[3] = {MusicLoop(0), MusicLoop(1), MusicLoop(2)};
    // Entries 3 and 5 are played by nobody; they repeat a style so the list is whole.
    return std::vector<eng::AudioClipPtr>{styles[0], styles[1], styles[2], styles[0], styles[1], styles[2], styles[2]};
  }();
  return music;
}
