#include "Baker/Sound/SoundRecipe.h"

#include "Baker/Core/Blame.h"
#include "Baker/Core/ScratchFolder.h"
#include "Baker/Sound/Midi.h"
#include "Baker/Sound/Program.h"
#include "Baker/Sound/Waveform.h"

#include <sstream>

namespace Baker {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

// In LUFS. Effects stand a little above the music.
constexpr double MusicLoudness = -21;
constexpr double EffectLoudness = -17;

constexpr double LongestEffect = 60; // Seconds.

// Loading only the instruments in use takes a tenth of the time. An empty command file keeps the user's own out.
constexpr std::string_view SynthesizerOptions =
    "-n -i -q -f /dev/null -T raw -O float -E cpu -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 "
    "-o synth.chorus.active=0 -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 "
    "-o synth.reverb.level=0.7";

std::string ToMidi(const std::string& abc) {
    if (abc.find("\n\n") < abc.find_last_not_of('\n'))
        throw std::runtime_error("an empty line ends the tune early: put a % on it");
    const ScratchFolder scratch;
    WriteFile(scratch / "tune.abc", abc);
    std::istringstream report{RunProgram({"abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"})};
    // abc2midi succeeds whatever it finds, and a bar of the wrong length is a mere warning to it.
    for (std::string line; std::getline(report, line);) {
        if (line.starts_with("Error") || line.starts_with("Warning"))
            throw std::runtime_error(line);
    }
    return ReadFile(scratch / "tune.mid");
}

Waveform Synthesize(const std::string& midi, const Path& soundFont) {
    const ScratchFolder scratch;
    WriteFile(scratch / "tune.mid", midi);
    std::vector<std::string> command{"fluidsynth", "-r", std::to_string(Waveform::Rate), "-F", scratch / "tune.raw"};
    std::istringstream options{std::string{SynthesizerOptions}};
    for (std::string option; options >> option;)
        command.push_back(option);
    command.insert(command.end(), {soundFont, scratch / "tune.mid"});
    RunProgram(command);
    return Waveform::FromRawFloats(ReadFile(scratch / "tune.raw"));
}

std::string ToOgg(const Waveform& sound) {
    const ScratchFolder scratch;
    WriteFile(scratch / "sound.raw", sound.Pcm());
    // Left to itself, the encoder picks a random serial number.
    RunProgram({"oggenc", "--quiet", "--raw", "--raw-rate", std::to_string(Waveform::Rate), "--quality", "5",
                "--serial", "1", "--output", scratch / "sound.ogg", scratch / "sound.raw"});
    return ReadFile(scratch / "sound.ogg");
}

/// The number on a line of the tune such as "%%loudness -24".
double Setting(const std::string& abc, const std::string& name, double usual) {
    const std::string start = "\n%%" + name + ' ';
    const std::size_t at = abc.find(start);
    double value = usual;
    if (at != std::string::npos && !(std::istringstream{abc.substr(at + start.size())} >> value))
        throw std::runtime_error("%%" + name + " takes a number");
    return value;
}

Waveform Perform(Job& job, const Path& source) {
    const std::string abc = job.Read(source);
    const std::string midi = ToMidi(abc);
    Waveform sound = Synthesize(midi, job.DependOn(SoundFont));
    if (source.native().starts_with("audio/Music/")) {
        sound.Loop(LoopSeconds(midi));
        sound.Amplify(Setting(abc, "loudness", MusicLoudness) - sound.Loudness());
    } else {
        sound.Trim(Setting(abc, "longest", LongestEffect));
        sound.Amplify(Setting(abc, "loudness", EffectLoudness) - sound.MomentaryLoudness());
    }
    return sound;
}

} // namespace

void AddSoundJobs(JobList& jobs) {
    for (const Path& source : jobs.Take("audio", ".abc")) {
        const Path file = Path{source}.replace_extension(".ogg");
        jobs.Add(file, [=](Job& job) { job.Write(file, ToOgg(Blame(source, [&] { return Perform(job, source); }))); });
    }
}

} // namespace Baker
