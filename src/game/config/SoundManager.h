#pragma once

#include <array>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace frelm {

// Plays the game's sounds from a fixed set of sources, when the player has sound on.
class SoundManager : public Component {
public:
    struct EditorReferences {
        ClipPtr GameAmbianceFX, CloseZone, ExitZone, TrailOtherCut, TrailMineCut, Kill, FeverStart, FeverLoop, Coin,
            Clic, AchievementUnlocked, Buy, OutOfZone, EndGame;

        static EditorReferences Load();
    };
    using Slot = ClipPtr EditorReferences::*;

    static inline Handle<SoundManager> Instance;

    EditorReferences references;

    bool SoundOn() const { return _soundOn; }
    // Turning it off stops nothing that is playing.
    void ToggleSound(bool activate);

    void Play(const ClipPtr& clip, bool loop = false, float pitch = 1, float volume = 1);
    void Play(Slot slot, bool loop = false, float pitch = 1, float volume = 1) {
        Play(references.*slot, loop, pitch, volume);
    }
    void Clic();
    void PlayDelayed(float delay, const ClipPtr& clip, bool loop, float pitch, float volume);
    RoutineHandle DelayedSound(std::function<void()> callback, float delay) {
        return After(delay, std::move(callback));
    }
    // Plays that stretch of the source's clip, or of the current source's.
    void PlaySoundInterval(float from, float to, AudioSource* source = nullptr);

    void StopSound(const ClipPtr& clip);
    void StopSound(Slot slot) { StopSound(references.*slot); }
    void StopAll();
    int PlayingCount() const;

    // The out-of-zone loop is never started, so there is no source to bend the pitch of.
    void StartOutOfZone() {}
    void ChangeOutOfZonePitch(float /*share*/) {}
    void StopOutOfZone() { StopSound(references.OutOfZone); }

    void OnCreate() override;

private:
    Routine StopAfter(AudioSource* source, float seconds);

    std::array<AudioSource, 50> _audioSources;
    AudioSource* _audioSource = _audioSources.data();
    std::map<const AudioClip*, std::int64_t> _startedInFrame;
    bool _soundOn = true;
};

// As in SoundManager::Instance->Play(&Sounds::Kill).
using Sounds = SoundManager::EditorReferences;

}  // namespace frelm
