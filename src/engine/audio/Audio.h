#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace frelm {

struct AudioClip {
    static constexpr int SampleRate = 32000;

    std::vector<std::int16_t> samples;  // mono

    // The asset sounds/NAME.pcm; one clip a name for the run.
    static std::shared_ptr<const AudioClip> Load(const std::string& name);
    double Duration() const { return static_cast<double>(samples.size()) / SampleRate; }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// Plays one clip at a time. It keeps its own account of whether it plays, by the frames, so the game runs the same
// with a sound device and without.
class AudioSource {
public:
    AudioSource() = default;
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void Play(ClipPtr clip, bool loop = false, float pitch = 1, float volume = 1, double fromSeconds = 0);
    void SetPitch(float pitch);
    void Stop();
    bool IsPlaying() const;
    const ClipPtr& Clip() const { return _clip; }

private:
    ClipPtr _clip;
    double _endsAt = 0;
    unsigned _voice = 0;
};

// Until one of the two is opened, the run is silent.
namespace Audio {

// Logs one warning when there is no device.
void OpenDevice();
// Mixes into memory, for Listen.
bool OpenLoopback();
std::vector<std::int16_t> Listen(int samples);

}  // namespace Audio
}  // namespace frelm
