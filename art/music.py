"""Each game's music: a tune in ABC notation under art/music, played through the General MIDI soundfont and
folded into a seamless loop (the reverb tail laid over the start), written as Ogg Vorbis."""
import os
import re
import subprocess
import tempfile

SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RATE = 44100


def _loop_samples(abc_text):
    """The length of one pass of the tune, from its bars, metre and tempo."""
    metre = re.search(r"^M:(\d+)/(\d+)", abc_text, re.M)
    unit = re.search(r"^L:1/(\d+)", abc_text, re.M)
    tempo = re.search(r"^Q:(\d+)/(\d+)=(\d+)", abc_text, re.M)
    first_voice = abc_text.split("V:1", 1)[1].split("V:2", 1)[0]
    bars = first_voice.count("|")
    beats_per_bar = int(metre[1]) / int(metre[2])
    seconds_per_whole = 60 / int(tempo[3]) * int(tempo[2]) / int(tempo[1])
    del unit
    return int(bars * beats_per_bar * seconds_per_whole * RATE)


def render(abc_path, ogg_path):
    text = open(abc_path).read()
    samples = _loop_samples(text)
    with tempfile.TemporaryDirectory() as work:
        midi, wave = os.path.join(work, "tune.mid"), os.path.join(work, "tune.wav")
        subprocess.run(["abc2midi", abc_path, "-o", midi], check=True, stdout=subprocess.DEVNULL)
        subprocess.run(
            ["fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.7",
             "-g", "0.6", "-r", str(RATE), "-F", wave, SOUNDFONT, midi],
            check=True,
        )
        body, tail = os.path.join(work, "body.wav"), os.path.join(work, "tail.wav")
        subprocess.run(["sox", wave, body, "trim", "0", f"{samples}s"], check=True)
        subprocess.run(["sox", wave, tail, "trim", f"{samples}s"], check=True)
        os.makedirs(os.path.dirname(ogg_path), exist_ok=True)
        subprocess.run(["sox", "-m", body, tail, "-C", "3", ogg_path, "norm", "-3"], check=True)


def render_all(repo):
    for game in ("ashgrove", "fernhollow", "briarstone"):
        source = os.path.join(repo, "art", "music", game + ".abc")
        target = os.path.join(repo, "content", "modules", game, "sounds", "music", "theme.ogg")
        render(source, target)
        print(f"music: {game} theme written")
