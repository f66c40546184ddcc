#!/usr/bin/env python3
"""Renders the story's cutscene videos from the art kit's stills (resources/Sprites/Story/Story.json,
"cutscenes"): each shot holds for a few seconds with a slow push in towards its focus point, the shots
cross-fade, and the choice music plays under them. Also writes the two-second clip the video tests
decode. Needs the ffmpeg program (authoring time only); the outputs are committed.

    tools/content/cutscenes/make_cutscenes.py [REPO_ROOT]
"""
import json
import os
import subprocess
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../.."))
RES = os.path.join(ROOT, "resources")
W, H, FPS, SHOT = 640, 360, 25, 3.5
FADE = 0.5
ENC = ["-c:v", "libvpx", "-b:v", "450k", "-deadline", "good", "-cpu-used", "2", "-auto-alt-ref", "0",
       "-pix_fmt", "yuv420p", "-c:a", "libvorbis", "-q:a", "1", "-ac", "1", "-ar", "22050",
       "-fflags", "+bitexact", "-flags:v", "+bitexact", "-flags:a", "+bitexact", "-map_metadata", "-1", "-threads", "1"]


def run(args):
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y"] + args, check=True)


def cutscene(name, shots, out):
    inputs, filters, labels = [], [], []
    frames = int(SHOT * FPS)
    for i, shot in enumerate(shots):
        inputs += ["-loop", "1", "-t", str(SHOT), "-i", os.path.join(RES, shot["still"] + ".png")]
        fx, fy = shot["focus"]
        # A push in from 1.0 to 1.12 centred on the shot's focus, kept inside the picture.
        filters.append(
            f"[{i}:v]scale={W * 2}:{H * 2},zoompan=z='1+0.12*on/{frames}':"
            f"x='max(0,min(iw-iw/zoom,{fx}*iw-iw/zoom/2))':y='max(0,min(ih-ih/zoom,{fy}*ih-ih/zoom/2))':"
            f"d=1:s={W}x{H}:fps={FPS},setsar=1,format=yuv420p[s{i}]")
        labels.append(f"s{i}")
    chain, last, offset = "", labels[0], SHOT - FADE
    for i in range(1, len(labels)):
        out_label = f"x{i}"
        chain += f";[{last}][{labels[i]}]xfade=transition=fade:duration={FADE}:offset={offset:.2f}[{out_label}]"
        last, offset = out_label, offset + SHOT - FADE
    total = SHOT * len(shots) - FADE * (len(shots) - 1)
    music = os.path.join(RES, "Audio/Music/ChoiceMusic.ogg")
    inputs += ["-i", music]
    a = len(shots)
    graph = ";".join(filters) + chain + (
        f";[{last}]fade=t=in:st=0:d=0.4,fade=t=out:st={total - 0.6:.2f}:d=0.6[v]"
        f";[{a}:a]atrim=0:{total:.2f},afade=t=in:d=0.5,afade=t=out:st={total - 1:.2f}:d=1,volume=0.7[aout]")
    run(inputs + ["-filter_complex", graph, "-map", "[v]", "-map", "[aout]", "-t", f"{total:.2f}", "-r", str(FPS)] + ENC + [out])


def test_clip(out):
    # Two seconds: a colour sweep and a tone, enough for the decoder, the clock and the sound to be checked.
    run(["-f", "lavfi", "-i", f"testsrc2=size=160x90:rate={FPS}:duration=2", "-f", "lavfi",
         "-i", "sine=frequency=440:sample_rate=22050:duration=2", "-map", "0:v", "-map", "1:a", "-t", "2"] + ENC + [out])


def main():
    table = json.load(open(os.path.join(RES, "Sprites/Story/Story.json")))
    os.makedirs(os.path.join(RES, "Videos"), exist_ok=True)
    for name, cut in table["cutscenes"].items():
        cutscene(name, cut["shots"], os.path.join(RES, "Videos", name.lower() + ".webm"))
    test_clip(os.path.join(ROOT, "tests/data/video/clip.webm"))


if __name__ == "__main__":
    main()
