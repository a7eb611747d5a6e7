#pragma once
// The loudness of the music and of the effects, 0 (silent) to 100 (as made),
// kept in section "Option" beside the on and off switches.
#include <QString>

inline const QString kMusicVolumeKey = QStringLiteral("BgmVolume");
inline const QString kEffectsVolumeKey = QStringLiteral("WavVolume");
inline constexpr int kDefaultVolume = 100;

// A stored volume: a whole number 0..100; anything else (absent, hand-edited
// into nonsense) is the default, and never counts as damaged settings.
int StoredVolume(const QString& key);
// Hands the two volumes to the mixer at once, without storing them.
void SetVolumes(int music, int effects);
// Hands the stored volumes to the mixer. The command layer and the effects
// run it by themselves before their first sound.
void ApplyVolumeOptions();
// The gain for a volume: cubic, so that equal steps sound like equal steps.
float VolumeGain(int volume);
