#!/usr/bin/python3
"""How well a speech recogniser understands the spoken lines: a stand-in for a listener.

Reads tools/voice_lines.tsv, decodes each clip (content/audio/<folder>/<name>.<ext>, or
another folder given with --audio) with pocketsphinx and its US English model, and prints
the word error rate of the whole table, the lines heard exactly and the worst lines.

    tools/voice_wer.py                        # the shipped clips
    tools/voice_wer.py --audio DIR --ext wav  # clips made elsewhere, e.g. a voice under trial
    tools/voice_wer.py --lines                # every line, not only the worst

Needs Debian's python3-pocketsphinx, pocketsphinx-en-us and sox; the system Python, since
the binding is a Debian package.
"""
import argparse
import os
import re
import subprocess
import sys

from pocketsphinx import Decoder

HERE = os.path.dirname(os.path.abspath(__file__))
MODEL = "/usr/share/pocketsphinx/model/en-us"  # Debian's pocketsphinx-en-us

ONES = "zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen " \
       "fifteen sixteen seventeen eighteen nineteen".split()
TENS = "_ _ twenty thirty forty fifty sixty seventy eighty ninety".split()


def number_words(n):
    """The words a voice says for a whole number below a thousand ("a hundred and five")."""
    if n < 20:
        return [ONES[n]]
    if n < 100:
        return [TENS[n // 10]] + ([ONES[n % 10]] if n % 10 else [])
    rest = number_words(n % 100) if n % 100 else []
    return [ONES[n // 100], "hundred"] + rest


def words(text):
    out = []
    for token in re.findall(r"[a-z0-9']+", text.lower().replace("-", " ")):
        token = token.strip("'")
        if token.isdigit():
            out += number_words(int(token))
        elif token:
            out.append(token)
    return out


def distance(ref, hyp):
    """Word-level edit distance (substitutions, insertions, deletions)."""
    row = list(range(len(hyp) + 1))
    for i, r in enumerate(ref, 1):
        prev, row[0] = row[0], i
        for j, h in enumerate(hyp, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (r != h))
    return row[-1]


def decoder():
    config = Decoder.default_config()
    config.set_string("-hmm", MODEL + "/en-us")
    config.set_string("-lm", MODEL + "/en-us.lm.bin")
    config.set_string("-dict", MODEL + "/cmudict-en-us.dict")
    config.set_string("-logfn", os.devnull)
    return Decoder(config)


def recognise(dec, clip):
    # the model hears 16 kHz mono; a little silence around the clip helps it find the speech
    raw = subprocess.run(["sox", "-V1", clip, "-t", "raw", "-r", "16000", "-c", "1", "-b", "16",
                          "-e", "signed-integer", "-", "pad", "0.5", "0.5"],
                         check=True, capture_output=True).stdout
    dec.start_utt()
    dec.process_raw(raw, False, True)
    dec.end_utt()
    hyp = dec.hyp()
    return hyp.hypstr if hyp else ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--audio", default=os.path.join(os.path.dirname(HERE), "content", "audio"))
    parser.add_argument("--ext", default="ogg")
    parser.add_argument("--table", default=os.path.join(HERE, "voice_lines.tsv"))
    parser.add_argument("--lines", action="store_true", help="print every line")
    parser.add_argument("--worst", type=int, default=12)
    args = parser.parse_args()

    dec = decoder()
    rows = []
    with open(args.table, encoding="utf-8") as table:
        for line in table:
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 3 or parts[0].startswith("#"):
                continue
            folder, name, text = parts[:3]
            clip = os.path.join(args.audio, folder, f"{name}.{args.ext}")
            if not os.path.exists(clip):
                print(f"voice_wer: no clip {clip}", file=sys.stderr)
                continue
            ref = words(text)
            heard = recognise(dec, clip)
            rows.append((distance(ref, heard.split()), len(ref), f"{folder}/{name}", text, heard))

    errors = sum(r[0] for r in rows)
    total = sum(r[1] for r in rows)
    exact = sum(1 for r in rows if r[0] == 0)
    shown = rows if args.lines else sorted(rows, key=lambda r: -r[0] / r[1])[:args.worst]
    for err, n, clip, text, heard in shown:
        print(f"{err / n:5.2f}  {clip:22} {text!r} -> {heard!r}")
    print(f"lines {len(rows)}  words {total}  errors {errors}  WER {errors / max(total, 1):.3f}  "
          f"exact {exact}")


if __name__ == "__main__":
    main()
