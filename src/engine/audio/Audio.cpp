/*
 * Plays clips through OpenAL, or keeps time in silence when no device is open. Start puts the open
 * device in one shared pointer, which the sources test before they touch OpenAL. Clips and their
 * OpenAL buffers are cached in the run's state, and a buffer is filled when a clip is first played
 * on a device. A source makes its voice at its first such Play and reuses it until it is
 * destroyed.
 */
#include "engine/audio/Audio.h"

#include <cmath>
#include <cstring>
#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include "engine/platform/Log.h"
#include "engine/scene/Run.h"
#include "engine/scene/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace frelm {
namespace {

// Null before Start succeeds and again after shutdown; null means that no OpenAL call may be made
// for a source.
ALCdevice* device = nullptr;

struct Clips {
    std::map<std::string, ClipPtr> byName;
    std::map<ClipPtr, ALuint> buffers;
};

// A clip not seen before gets the entry 0, which OpenAL never gives out as a buffer's name, so 0
// means not yet filled. The size is in bytes, two a sample.
ALuint BufferOf(const ClipPtr& clip) {
    ALuint& buffer = Run::State<Clips>().buffers[clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, clip->samples.data(), static_cast<ALsizei>(clip->samples.size() * 2),
                     AudioClip::SampleRate);
    }
    return buffer;
}

// Takes over the opened device, which may be null: it is closed here if no context can be made,
// and otherwise at shutdown.
bool Start(ALCdevice* opened, const ALCint* attributes) {
    ALCcontext* context = opened ? alcCreateContext(opened, attributes) : nullptr;
    if (!context) {
        if (opened) alcCloseDevice(opened);
        return false;
    }
    device = opened;
    alcMakeContextCurrent(context);
    Run::Paused().Subscribe([](bool paused) { paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device); });
    // The context must be let go before it is destroyed, and destroyed before its device is
    // closed. Clearing the pointer keeps sources that outlive the shutdown from calling OpenAL.
    Run::AtShutdown([context] {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(std::exchange(device, nullptr));
    });
    return true;
}

}  // namespace

ClipPtr AudioClip::Load(const std::string& name) {
    // If loading throws, the entry stays null, so the next Load of that name tries again.
    ClipPtr& cached = Run::State<Clips>().byName[name];
    if (!cached) {
        const std::string file = "sounds/" + name + ".pcm";
        const std::string bytes = Resources::Text(file);
        // One byte is less than a sample and fails here; three bytes pass and fail at the next
        // check.
        if (bytes.size() < 2) throw DataError(file + ": holds no sound");
        if (bytes.size() % 2 != 0) throw DataError(file + ": ends within a sample");
        AudioClip clip{std::vector<std::int16_t>(bytes.size() / 2)};
        std::memcpy(clip.samples.data(), bytes.data(), clip.samples.size() * 2);
        cached = std::make_shared<AudioClip>(std::move(clip));
    }
    return cached;
}

AudioSource::~AudioSource() {
    if (_voice != 0 && device) alDeleteSources(1, &_voice);
}

void AudioSource::Play(ClipPtr clip, bool loop, float pitch, float volume, double fromSeconds) {
    // OpenAL refuses a new buffer on a voice that is playing, so the old clip has to stop first.
    Stop();
    _clip = std::move(clip);
    if (!_clip) return;
    // Set before the device is looked at, so that IsPlaying answers the same without one. A clip
    // of 64,000 samples lasts 2 s; from 0.5 s at pitch 1.5 it ends 1 s from now. A loop ends only
    // by Stop or another Play.
    _endsAt = loop ? INFINITY : Time::RealNow() + (_clip->Duration() - fromSeconds) / pitch;
    if (!device) return;
    if (_voice == 0) alGenSources(1, &_voice);
    alSourcei(_voice, AL_BUFFER, static_cast<ALint>(BufferOf(_clip)));
    alSourcei(_voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(_voice, AL_GAIN, volume);
    alSourcef(_voice, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
    SetPitch(pitch);
    alSourcePlay(_voice);
}

void AudioSource::SetPitch(float pitch) {
    if (_voice != 0 && device) alSourcef(_voice, AL_PITCH, pitch);
}

void AudioSource::Stop() {
    // An end of 0 makes IsPlaying false at once. The clip and the voice are kept.
    _endsAt = 0;
    if (_voice != 0 && device) alSourceStop(_voice);
}

bool AudioSource::IsPlaying() const {
    return Time::RealNow() < _endsAt;
}

void Audio::OpenDevice() {
    // The last 0 leaves a value that the environment already has.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // With no sound card, ALSA prints a page of complaints while it is being tried.
    if (!Files::Exists("/dev/snd")) setenv("ALSOFT_DRIVERS", "-alsa,-oss,-port,-sndio,-jack,", 0);
    if (!Start(alcOpenDevice(nullptr), nullptr)) Log::Warning("There is no sound device; the game will be silent");
}

bool Audio::OpenLoopback() {
    // Pairs of name and value, closed by 0. One 16-bit channel at the clips' own rate is what
    // Listen's vector holds.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_MONO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_SHORT_SOFT,
                             ALC_FREQUENCY,
                             AudioClip::SampleRate,
                             0};
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

// Needs OpenLoopback to have succeeded. Each call renders the next stretch of sound, one value a
// sample as the mix is mono.
std::vector<std::int16_t> Audio::Listen(int samples) {
    std::vector<std::int16_t> mix(static_cast<std::size_t>(samples));
    alcRenderSamplesSOFT(device, mix.data(), samples);
    return mix;
}

}  // namespace frelm
