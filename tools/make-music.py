#!/usr/bin/python3
"""Composes the game's five pieces of music and renders them with real instrument samples.

Each area of the store has its own piece (key, tempo, instruments, chords and tune), written
here as MIDI and played by fluidsynth with the General MIDI sound font. Every piece is a whole
number of bars of at least 60 s whose chords turn back to their start, and the reverb and the
last notes' release that ring past the end are folded onto the beginning, so the loop joins
with no seam.

    tools/make-music.py OUT_DIR     # writes OUT_DIR/<piece>.wav (44.1 kHz stereo) and .mid

Run by tools/make-sounds.sh, which sets the loudness and encodes them. Needs Debian's
python3-mido, python3-numpy, fluidsynth and fluid-soundfont-gm.
"""
import os
import random
import subprocess
import sys
import wave

import mido
import numpy

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 480  # per beat
TAIL_SECONDS = 6  # rendered past the end for the reverb and releases, then folded

SCALE = [0, 2, 4, 5, 7, 9, 11]  # major
# Chords as scale degrees of their root (0 = I); each is the triad built on it.
PROGRESSIONS = {
    "gentle": [0, 5, 3, 4, 0, 5, 1, 4],
    "stroll": [0, 3, 0, 4, 5, 3, 1, 4],
    "busy": [0, 4, 5, 3, 0, 4, 3, 4],
    "even": [0, 3, 5, 4, 0, 3, 1, 4],
    "bright": [0, 3, 4, 0, 5, 3, 1, 4],
}
# Melody rhythms of one bar, in eighth notes.
RHYTHMS = [[2, 2, 2, 2], [3, 1, 2, 2], [4, 2, 2], [2, 2, 4], [1, 1, 2, 2, 2], [2, 1, 1, 4],
           [6, 2]]

# title: a music box over a nylon guitar, unhurried; floor: marimba and pizzicato strings
# strolling; departments: vibraphone and harp for busy hands; checkout: flute over an electric
# piano, calm and even; rewards: glockenspiel, bright piano and a light drum kit.
PIECES = {
    "title": dict(beat_ms=720, bars=24, key=65, progression="gentle", seed=11, form="ABA",
                  melody=10, accompany=24, bass=32, pad=48, style="arpeggio", drums=False),
    "floor": dict(beat_ms=560, bars=32, key=67, progression="stroll", seed=23, form="AABA",
                  melody=12, accompany=45, bass=32, pad=None, style="offbeat", drums=False),
    "department": dict(beat_ms=640, bars=24, key=62, progression="busy", seed=37, form="ABA",
                       melody=11, accompany=46, bass=33, pad=89, style="arpeggio", drums=False),
    "checkout": dict(beat_ms=800, bars=24, key=58, progression="even", seed=41, form="ABA",
                     melody=73, accompany=4, bass=32, pad=None, style="chords", drums=False),
    "rewards": dict(beat_ms=480, bars=32, key=60, progression="bright", seed=53, form="AABA",
                    melody=9, accompany=1, bass=33, pad=None, style="offbeat", drums=True),
}


def degree_pitch(key, degree):
    """MIDI pitch of a scale degree (0 = the key's tonic, may be negative or past 7)."""
    octave, step = divmod(degree, 7)
    return key + 12 * octave + SCALE[step]


def triad(root):
    return [root, root + 2, root + 4]


class Part:
    """One instrument's notes, as (start beat, length in beats, pitch, velocity)."""

    def __init__(self, channel, program):
        self.channel, self.program, self.notes = channel, program, []

    def add(self, start, length, pitch, velocity):
        self.notes.append((start, length, pitch, velocity))


def melody_section(rng, key, chords):
    """An eight-bar tune: a walk over the scale that lands on a chord note at each bar's start
    and rests on the chord's root at the end of each four-bar phrase."""
    notes, degree = [], 7
    for bar, chord in enumerate(chords):
        rhythm = [8] if bar % 4 == 3 else rng.choice(RHYTHMS)
        beat = bar * 4.0
        for i, eighths in enumerate(rhythm):
            if i == 0:
                tones = [d + 7 * o for d in triad(chord) for o in (0, 1)]
                degree = min(tones, key=lambda d: abs(d - degree))
            else:
                degree += rng.choice([-2, -1, -1, 1, 1, 2])
            degree = max(2, min(12, degree))
            if bar % 4 == 3:
                degree = min((chord + 7 * o for o in (0, 1)), key=lambda d: abs(d - degree))
            notes.append((beat, eighths / 2, degree_pitch(key, degree)))
            beat += eighths / 2
    return notes


def compose(piece):
    rng = random.Random(piece["seed"])
    key = piece["key"]
    chords = PROGRESSIONS[piece["progression"]]
    sections = {"A": melody_section(rng, key, chords), "B": melody_section(rng, key, chords)}
    melody = Part(0, piece["melody"])
    accompany = Part(1, piece["accompany"])
    bass = Part(2, piece["bass"])
    pad = Part(3, piece["pad"]) if piece["pad"] is not None else None
    drums = Part(9, 0) if piece["drums"] else None

    form = piece["form"]
    bars = len(form) * 8
    assert bars == piece["bars"]
    for s, name in enumerate(form):
        offset = s * 32.0
        for start, length, pitch in sections[name]:
            melody.add(offset + start, length * 0.95, pitch, 78 if name == "A" else 72)
    for bar in range(bars):
        chord = chords[bar % 8]
        beat = bar * 4.0
        tones = [degree_pitch(key - 12, d) for d in triad(chord)]
        root = degree_pitch(key - 24, chord)
        fifth = degree_pitch(key - 24, chord + 4)
        # bass: root on one, fifth on three, a passing root an octave up before the next bar
        bass.add(beat, 1.9, root, 70)
        bass.add(beat + 2, 1.4, fifth, 62)
        bass.add(beat + 3.5, 0.45, root + 12, 55)
        if piece["style"] == "arpeggio":
            for i, p in enumerate([tones[0], tones[1], tones[2], tones[1]]):
                accompany.add(beat + i, 1.8, p, 48)
            for i, p in enumerate([tones[0] + 12, tones[1], tones[2], tones[1]]):
                accompany.add(beat + i + 0.5, 0.45, p, 40)
        elif piece["style"] == "offbeat":
            for b in range(4):
                for p in tones:
                    accompany.add(beat + b + 0.5, 0.35, p + 12, 46)
        else:  # held chords, played again on the third beat
            for p in tones:
                accompany.add(beat, 1.9, p + 12, 44)
                accompany.add(beat + 2, 1.9, p + 12, 38)
        if pad:
            for p in tones:
                pad.add(beat, 3.9, p + 12, 30)
        if drums:
            for b in range(4):
                drums.add(beat + b, 0.25, 36 if b % 2 == 0 else 38, 50 if b % 2 == 0 else 34)
                drums.add(beat + b + 0.5, 0.2, 42, 28)
    parts = [p for p in (melody, accompany, bass, pad, drums) if p]
    return parts, bars


def loop_ms(piece):
    return piece["bars"] * 4 * piece["beat_ms"]


def midi_file(parts, beat_ms, loop_beats, tail_beats):
    midi = mido.MidiFile(ticks_per_beat=TICKS)
    for index, part in enumerate(parts):
        track = mido.MidiTrack()
        midi.tracks.append(track)
        events = []
        if index == 0:
            events.append((0, 0, mido.MetaMessage("set_tempo", tempo=beat_ms * 1000)))
        if part.channel != 9:
            events.append((0, 1, mido.Message("program_change", channel=part.channel,
                                              program=part.program)))
        for start, length, pitch, velocity in part.notes:
            on = round(start * TICKS)
            off = min(round((start + length) * TICKS), loop_beats * TICKS - 1)
            events.append((on, 3, mido.Message("note_on", channel=part.channel, note=pitch,
                                               velocity=velocity)))
            events.append((off, 2, mido.Message("note_off", channel=part.channel, note=pitch)))
        events.sort(key=lambda e: (e[0], e[1]))
        now = 0
        for tick, _, message in events:
            track.append(message.copy(time=tick - now))
            now = tick
        # every track runs on past the loop so the player renders the tail too
        track.append(mido.MetaMessage("end_of_track", time=(loop_beats + tail_beats) * TICKS - now))
    return midi


def render(midi_path, wav_path):
    subprocess.run(["fluidsynth", "-q", "-n", "-i", "-g", "0.5", "-r", str(RATE), "-F",
                    wav_path, SOUND_FONT, midi_path], check=True, stdout=subprocess.DEVNULL)


def read_wav(path):
    with wave.open(path) as w:
        assert w.getframerate() == RATE and w.getnchannels() == 2
        data = numpy.frombuffer(w.readframes(w.getnframes()), dtype=numpy.int16)
    return data.reshape(-1, 2).astype(numpy.float64) / 32768


def fold(samples, loop_length):
    """One period of the piece played forever: what rings past the end sounds at the start."""
    loop = samples[:loop_length].copy()
    rest = samples[loop_length:]
    while len(rest):
        n = min(len(rest), loop_length)
        loop[:n] += rest[:n]
        rest = rest[n:]
    return loop


def seam_report(loop, section_length):
    """The jump across the join against the piece's own sample-to-sample steps, and the change
    of level across it against the same change at the piece's other section starts (the same
    chords meet there): a seamless join is an ordinary step and an ordinary section start."""
    steps = numpy.abs(numpy.diff(loop, axis=0)).max(axis=1)
    join = numpy.abs(loop[0] - loop[-1]).max()
    window = RATE // 10

    def level(x):
        return 20 * numpy.log10(numpy.sqrt(numpy.mean(x**2)) + 1e-12)

    def change(at):
        return level(numpy.roll(loop, -at, axis=0)[:window]) - level(loop[at - window:at])

    inside = [change(at) for at in range(section_length, len(loop), section_length)]
    return join / numpy.percentile(steps, 99.9), change(len(loop)), numpy.median(inside)


def write_wav(path, loop):
    loop = loop / max(numpy.abs(loop).max(), 1e-9) * 0.7
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes((loop * 32767).astype("<i2").tobytes())


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, piece in PIECES.items():
        beat_ms = piece["beat_ms"]
        # the fold needs the loop to be a whole number of samples: 441 in every 10 ms
        assert loop_ms(piece) % 10 == 0, name
        parts, bars = compose(piece)
        loop_beats = bars * 4
        tail_beats = -(-TAIL_SECONDS * 1000 // beat_ms)
        midi_path = os.path.join(out, name + ".mid")
        midi_file(parts, beat_ms, loop_beats, tail_beats).save(midi_path)
        raw_path = os.path.join(out, name + ".raw.wav")
        render(midi_path, raw_path)
        loop_length = loop_beats * beat_ms * RATE // 1000
        loop = fold(read_wav(raw_path), loop_length)
        os.remove(raw_path)
        jump, seam_change, section_change = seam_report(loop, loop_length // (bars // 8))
        write_wav(os.path.join(out, name + ".wav"), loop)
        print(f"make-music: {name}: {bars} bars at {60000 / beat_ms:.1f} beats a minute, "
              f"{loop_length / RATE:.2f} s; join step {jump:.2f} of the piece's 99.9th "
              f"percentile step; level {seam_change:+.1f} dB across it, {section_change:+.1f} dB "
              f"at the other section starts")


if __name__ == "__main__":
    main()
