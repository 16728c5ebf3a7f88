#!/usr/bin/env python3
"""The game's cost in a real window: runs pelmora under a virtual X server and reports the
game's CPU use (percent of one core, from /proc) on a still hub, the delay from a click to the
changed picture on screen (in 60 Hz frames), the CPU use while a Jacks or Better machine
deals and draws at the default speed, and the pixels of that picture that a whole redraw
changes (0 when drawing only the changed areas is exact). Run by hand:

    bench/sdl/window_rest.py [--game build/release/bin/pelmora] [--seconds 10] [--shots DIR]

Needs Xvfb and xdotool (scripts/install-deps). Where to click comes from the game's own
headless driver, which lays the same scenes out on the same canvas."""
import argparse
import json
import mmap
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

WIDTH, HEIGHT = 1280, 720  # the window's default size
CANVAS = 1920, 1080
FRAME = 1 / 60


def headless_rects(game, data, commands, names):
    """Runs the headless driver over `commands` and answers the canvas rectangle of each name
    as dumped at the end."""
    script = "\n".join(commands + [f"dump {n}" for n in names] + ["quit"]) + "\n"
    out = subprocess.run([game, "--headless", "--data-dir", data, "--network-off", "--seed", "1"],
                         input=script, capture_output=True, text=True, timeout=120).stdout
    dumps = [json.loads(line) for line in out.splitlines() if line.startswith("{")]
    rects = {}
    for name, answer in zip(names, dumps[-len(names) - 1:-1]):
        if not answer.get("ok"):
            sys.exit(f"no {name} on screen: {answer}")
        rects[name] = answer["result"]["rect"]
    return rects


def window_point(rect):
    """The window pixel at the centre of a canvas rectangle (the canvas fills a 16:9 window)."""
    x, y, w, h = rect
    k = WIDTH / CANVAS[0]
    return round((x + w / 2) * k), round((y + h / 2) * k)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def cpu_percent(pid, seconds, during=None):
    """Percent of one core used by `pid` over `seconds` of wall time; `during` runs meanwhile."""
    start_cpu, start = cpu_seconds(pid), time.monotonic()
    if during:
        during()
    time.sleep(max(0.0, seconds - (time.monotonic() - start)))
    return 100 * (cpu_seconds(pid) - start_cpu) / (time.monotonic() - start)


class Screen:
    """The virtual X server's framebuffer, mapped from its file: a hash of its pixels tells
    when the window's picture changed."""

    def __init__(self, path):
        self.file = open(path, "rb")
        self.map = mmap.mmap(self.file.fileno(), 0, access=mmap.ACCESS_READ)
        header_size, = struct.unpack(">I", self.map[:4])
        colours, = struct.unpack(">I", self.map[76:80])
        self.pixels = header_size + 12 * colours

    def hash(self):
        return zlib.crc32(memoryview(self.map)[self.pixels:])

    def picture(self):
        return bytes(self.map[self.pixels:])

    def frames_until_change(self, before, act, limit=2.0):
        act()  # the event has reached the X server when the tool returns
        start = time.monotonic()
        while time.monotonic() - start < limit:
            if self.hash() != before:
                return (time.monotonic() - start) / FRAME
            time.sleep(0.0005)
        return float("inf")


def xdotool(display, *args):
    subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": display}, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", default="build/release/bin/pelmora")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--shots", help="folder for pictures of the screens measured")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: run scripts/install-deps")

    work = tempfile.mkdtemp(prefix="pelmora-rest-")
    probe = os.path.join(work, "probe")
    start = ["wait 6"]
    hub = headless_rects(args.game, probe, start, ["VideoPoker", "stats"])
    machines = headless_rects(args.game, probe, start + ["tap VideoPoker", "wait 2"], ["JacksOrBetter"])
    stakes = headless_rects(args.game, probe, start + ["tap VideoPoker", "wait 2", "tap JacksOrBetter", "wait 1"],
                            ["1000"])

    # The machine deals and draws on Space alone with the coach's costly-hold question off.
    data = os.path.join(work, "data")
    headless_rects(args.game, data, start + ["tap settings", "wait 1", "tap coach", "wait 1", "key back", "wait 1"], ["stats"])

    display = f":{90 + os.getpid() % 100}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", work, "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        for _ in range(100):
            if os.path.exists(os.path.join(work, "Xvfb_screen0")):
                break
            time.sleep(0.05)
        screen = Screen(os.path.join(work, "Xvfb_screen0"))
        env = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy"}
        game = subprocess.Popen([args.game, "--data-dir", data, "--network-off", "--seed", "1"],
                                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(8)  # start-up and the hub's opening

        def shot(name):
            if args.shots:
                os.makedirs(args.shots, exist_ok=True)
                subprocess.run(["convert", f"xwd:{work}/Xvfb_screen0", os.path.join(args.shots, name + ".png")])

        shot("hub")
        still = cpu_percent(game.pid, args.seconds)

        latencies = []
        for _ in range(5):
            # The X server draws the pointer into its picture: move it first, then click.
            xdotool(display, "mousemove", *map(str, window_point(hub["stats"])))
            time.sleep(1.5)
            before = screen.hash()
            # The press alone changes the button's look; the tool returns once the X server has it.
            latencies.append(screen.frames_until_change(before, lambda: xdotool(display, "mousedown", "1")))
            xdotool(display, "mouseup", "1")
            time.sleep(1.5)
            xdotool(display, "key", "Escape")
        time.sleep(2)
        still_x = cpu_percent(xvfb.pid, 3)

        xdotool(display, "mousemove", *map(str, window_point(hub["VideoPoker"])), "click", "1")
        time.sleep(2)
        xdotool(display, "mousemove", *map(str, window_point(machines["JacksOrBetter"])), "click", "1")
        time.sleep(1)
        xdotool(display, "mousemove", *map(str, window_point(stakes["1000"])), "click", "1")
        time.sleep(2)
        xdotool(display, "mousemove", "5", "5")

        def deal_and_draw():
            end = time.monotonic() + args.seconds
            while time.monotonic() < end - 0.5:
                xdotool(display, "key", "space")
                time.sleep(min(3.6, max(0.0, end - time.monotonic())))

        dealing = cpu_percent(game.pid, args.seconds, deal_and_draw)
        shot("machine")
        # Frames that redrew only what changed must leave the picture a whole redraw gives:
        # hiding and showing the window again makes the game draw it whole.
        time.sleep(4)
        drawn = screen.picture()
        xdotool(display, "search", "--name", "Pelmora Poker", "windowunmap", "--sync", "windowmap", "--sync")
        time.sleep(1)
        redrawn = screen.picture()
        stale = sum(1 for i in range(0, len(drawn), 4) if drawn[i:i + 3] != redrawn[i:i + 3])
        latencies.sort()
        print(json.dumps({
            "still_hub_cpu_percent": round(still, 2),
            "xvfb_cpu_percent_still": round(still_x, 2),
            "dealing_machine_cpu_percent": round(dealing, 2),
            "pixels_differing_from_a_whole_redraw": stale,
            "click_to_screen_frames": [round(f, 2) for f in latencies],
            "click_to_screen_frames_median": round(latencies[len(latencies) // 2], 2),
        }, indent=2))
    finally:
        if game:
            game.terminate()
            game.wait(timeout=10)
        xvfb.terminate()
        xvfb.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
