/*
 * Routes clips through a pool of sources that outlives a change of scene. Play drops the request
 * when sound is off, moves to another source if the current one is busy, and mutes a repeated
 * one-shot clip within a frame. Delayed sounds go through Play when their time comes, while
 * intervals drive a source directly and stop it from a routine.
 */
#include "game/config/SoundManager.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "kit/PushButton.h"

namespace frelm {
namespace {

constexpr const char* SoundOnKey = "SOUNDON";

}  // namespace

// Fills the struct by position, so this order must match the declaration in the header: two clips
// swapped here still compile, and each plays in place of the other.
Sounds Sounds::Load() {
    const auto clip = AudioClip::Load;
    return {clip("GameAmbianceFX"),
            clip("CloseZone"),
            clip("ExitZone"),
            clip("TrailOtherCut"),
            clip("TrailMineCut"),
            clip("Kill"),
            clip("FeverStart"),
            clip("FeverLoop"),
            clip("Coin"),
            clip("Clic"),
            clip("AchievementUnlocked"),
            clip("Buy"),
            clip("OutOfZone"),
            clip("EndGame")};
}

void SoundManager::OnCreate() {
    Instance = this;
    Object().KeepAcrossScenes();
    _soundOn = Preferences::GetInt(SoundOnKey, 1) == 1;
    PushButton::AnyPressed().Subscribe(*this, [this] { Clic(); });
}

void SoundManager::ToggleSound(bool activate) {
    _soundOn = activate;
    Preferences::SetInt(SoundOnKey, activate ? 1 : 0);
}

void SoundManager::Play(const ClipPtr& clip, bool loop, float pitch, float volume) {
    if (!_soundOn) return;
    if (_audioSource->IsPlaying()) {
        auto* const idle = std::ranges::find(_audioSources, false, &AudioSource::IsPlaying);
        _audioSource = idle != _audioSources.end() ? idle : &Random::Pick(_audioSources);
    }
    // A dozen kills at once are one sound, not one a dozen times as loud.
    bool again = false;
    if (!loop) {
        const auto [started, first] = _startedInFrame.try_emplace(clip.get(), Time::FrameCount());
        // An existing entry is left alone by try_emplace, so exchange reads the frame of the last
        // start and writes this one. In frame 100 a second start reads 100 and is muted; in frame
        // 101 the next reads 100 and is heard.
        again = !first && std::exchange(started->second, Time::FrameCount()) == Time::FrameCount();
    }
    _audioSource->Play(clip, loop, pitch, again ? 0 : volume);
}

void SoundManager::Clic() {
    Play(references.Clic, false, 1, 0.5f);
}

void SoundManager::PlayDelayed(float delay, const ClipPtr& clip, bool loop, float pitch, float volume) {
    // Captures by copy, since the clip reference may be gone when the delay ends. Whether sound is
    // on is judged then, not now.
    DelayedSound([=, this] { Play(clip, loop, pitch, volume); }, delay);
}

void SoundManager::PlaySoundInterval(float from, float to, AudioSource* source) {
    if (!source) source = _audioSource;
    // Pitch 1 keeps clip time equal to real time: from 2 to 3.5 starts at 2 and stops after 1.5
    // seconds.
    source->Play(source->Clip(), false, 1, 1, from);
    StartRoutine(StopAfter(source, to - from));
}

Routine SoundManager::StopAfter(AudioSource* source, float seconds) {
    co_await RealSeconds{seconds};
    source->Stop();
}

void SoundManager::StopSound(const ClipPtr& clip) {
    for (AudioSource& source : _audioSources) {
        if (source.Clip() == clip) source.Stop();
    }
}

void SoundManager::StopAll() {
    for (AudioSource& source : _audioSources) source.Stop();
    // A StopAfter still waiting would otherwise stop a source that has since begun something else.
    StopAllRoutines();
}

int SoundManager::PlayingCount() const {
    return static_cast<int>(std::ranges::count_if(_audioSources, &AudioSource::IsPlaying));
}

}  // namespace frelm
