/*
 * Reads the stored music and effects volumes, turns each into a cubic gain and hands both to the
 * audio engine's mixer.
 */
#include "media/volume.h"

#include "app/state.h"
#include "platform/audio_engine.h"
#include "platform/settings_store.h"

#include <algorithm>

int StoredVolume(const QString& key) {
    bool ok = false;
    const int v =
        host::GetSetting(kAppName, QStringLiteral("Option"), key, QString::number(kDefaultVolume)).trimmed().toInt(&ok);
    // Text that does not parse, or a number outside 0..100, gives the default: "150" yields
    // kDefaultVolume.
    return ok && v >= 0 && v <= 100 ? v : kDefaultVolume;
}

float VolumeGain(int volume) {
    const float v = static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f;
    // Volume 50 gives 0.5³ = 0.125; input outside 0..100 is clamped first, so -5 gives 0.
    return v * v * v;
}

void SetVolumes(int music, int effects) {
    audio::AudioEngine& engine = audio::AudioEngine::instance();
    engine.setMusicGain(VolumeGain(music));
    engine.setEffectsGain(VolumeGain(effects));
}

void ApplyVolumeOptions() {
    SetVolumes(StoredVolume(kMusicVolumeKey), StoredVolume(kEffectsVolumeKey));
}
