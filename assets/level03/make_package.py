#!/usr/bin/env python3
"""Writes package.json and contract.json of velmora3 (placeholder art).

The level's frames hold many parts in fixed roles, so they are laid out here
in a row flow, clear of the HUD strip (x >= 636) and the inventory (y >= 330).
Run it again after changing the tables below.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

SCENES = {
    1: [1, 7, 9, 13, 17, 20, 23, 31, 35, 39],
    2: [2, 5, 12, 14, 19, 24, 25, 28, 34, 37],
    3: [3, 6, 10, 15, 18, 21, 26, 29, 32, 36, 40],
    4: [4, 8, 11, 16, 22, 27, 30, 33, 38],
}
SCENE_OBJS = {1: [1, 6], 2: [4], 3: [12, 16, 23, 26], 4: [17, 31]}
COPIES = {1: [9, 17, 20, 23, 31, 35, 39], 2: [2, 12, 19, 24, 25, 28, 37], 3: [6, 10, 26, 36, 40],
          4: [4, 8, 11, 27, 33]}
LOCKS = {4: 6, 9: 4, 12: 4, 17: 4, 19: 5, 26: 4, 28: 3, 31: 4, 36: 3, 39: 4}
LOCK_OBJS = {4: [3], 9: [7], 12: [9], 17: [11], 19: [13], 26: [20], 28: [22], 31: [25], 36: [29], 39: [33]}
PICKUPS = {1: 1, 5: 4, 7: 6, 18: 12, 21: 16, 22: 17, 29: 23, 32: 26, 38: 31}
ITEM_USE = {2: [2], 6: [5], 10: [8], 11: [], 33: [27], 40: []}
FILLS = {8: (3, [34]), 20: (2, [14, 15]), 24: (2, [19]), 27: (4, [21]), 37: (4, [30])}
TAPS = {23: [18], 25: [], 35: [28]}
CLUES = [3, 13, 14, 15, 16, 34]
ENTRIES = {20, 37}
INNER = {1: "pieces", 2: "combine", 3: "tap", 4: "tap", 5: "tap", 6: "tap", 7: "tap", 8: "pieces"}

LABELS = (["add", "start", "game"] + ["main%d" % i for i in range(1, 5)] + ["zoom%d" % i for i in range(1, 49)]
          + ["zoom61", "zoom62"] + ["iner%d" % i for i in range(1, 17)] + ["cong"])


class Flow:
    """Row flow in the level's free area; the top band stops short of the buttons."""

    def __init__(self, y=8, top_right=392):
        self.x, self.y, self.row = 8, y, 0
        self.top_right = top_right

    def place(self, w, h):
        while True:
            limit = self.top_right if self.y < 92 else 630
            if self.x + w <= limit:
                break
            self.x, self.y, self.row = 8, self.y + self.row + 8, 0
        if self.y + h > 324:
            raise SystemExit("level art does not fit: %dx%d" % (w, h))
        at = [self.x, self.y]
        self.x += w + 8
        self.row = max(self.row, h)
        return at


def clip_kind(n):
    if n in LOCKS:
        return "lock"
    if n in FILLS:
        return "fill"
    if n in TAPS:
        return "tap"
    if n in ITEM_USE:
        return "use"
    return None


def view_clip_symbol(n):
    kind = clip_kind(n)
    obj = lambda k, f, x: {"name": "obj%d" % k, "symbol": "thing", "on": f, "at": [x, 86]}
    if kind == "lock":
        d = LOCKS[n]
        parts = [{"name": "q%d" % i, "kind": "dial", "frames": 9, "size": [36, 36], "at": [10 + 44 * (i - 1), 10]}
                 for i in range(1, d + 1)]
        parts += [obj(k, 5, 10 + 44 * j) for j, k in enumerate(LOCK_OBJS[n])]
        if n == 26:
            parts.append({"name": "lightans_mc", "frames": 2, "captions": ["off", "on"], "size": [36, 20],
                          "at": [10 + 44 * d, 10]})
        w = max(20 + 44 * d + (44 if n == 26 else 0), 120)
        return {"size": [w, 130], "shape": "rect", "frames": 5, "labels": [{"name": "a1", "frame": 2}],
                "parts": parts}
    if kind == "fill":
        count, objs = FILLS[n]
        last = 6 if n in ENTRIES else 4
        parts = [{"name": "i%d" % j, "size": [40, 40], "at": [10 + 48 * (j - 1), 10]} for j in range(1, count + 1)]
        parts += [obj(k, last, 10 + 44 * j) for j, k in enumerate(objs)]
        return {"size": [max(20 + 48 * count, 120), 130], "shape": "rect", "frames": last, "parts": parts}
    if kind == "tap":
        parts = [obj(k, 4, 10 + 44 * j) for j, k in enumerate(TAPS[n])]
        return {"size": [160, 130], "shape": "rect", "frames": 4, "labels": [{"name": "a1", "frame": 2}],
                "parts": parts}
    if kind == "use":
        parts = [obj(k, 4, 10 + 44 * j) for j, k in enumerate(ITEM_USE[n])]
        return {"size": [160, 130], "shape": "rect", "frames": 4, "parts": parts}
    return None


def on_frame(part, label, at):
    p = dict(part)
    p["on"] = label
    p["at"] = at
    return p


def build():
    symbols = {
        "gamecontainer": {"parts": [{"name": "gameMc", "symbol": "gameMc", "at": [0, 0]}]},
        "slot": {"size": [36, 36], "frames": 35, "captions": ["", "skull", "egg", "paper1", "stick", "egg", "egg",
                                                              "cutter", "leaf", "piece", "", "knife", "pumpkin",
                                                              "piece", "symbol", "symbol", "symbol", "bone", "bone",
                                                              "paper", "symbol", "paper", "piece", "brush", "",
                                                              "piece", "key", "piece", "book", "piece", "paper2",
                                                              "paper3", "paper", "Key", "paper4"]},
        "thing": {"size": [30, 30]},
        "marker": {"size": [14, 14], "parts": [{"name": "mc", "size": [10, 10], "at": [2, 2]}]},
        "tile61": {"size": [48, 48], "frames": 18, "captions": "numbers"},
        "tile62": {"size": [56, 56], "frames": 9, "captions": ["1", "2", "3", "4", "5", "6", "7", "gap", "9"]},
    }
    parts = [
        {"name": "title", "kind": "text", "text": "Level 3", "size": [200, 30], "textSize": 22, "on": "add..start",
         "at": [300, 200]},
        {"name": "Home_btn", "size": [40, 24], "on": "start..iner16", "at": [590, 0]},
        {"name": "txtCoins", "kind": "text", "text": "0", "size": [60, 20], "on": "start..iner16", "at": [520, 0]},
        {"name": "android", "size": [40, 24], "on": "start", "at": [10, 10]},
        {"name": "btnPlay", "kind": "language", "texts": {"english": "Play"}, "size": [80, 30], "on": "start",
         "at": [10, 60]},
        {"name": "btnContinue", "kind": "language", "texts": {"english": "Continue"}, "size": [80, 30],
         "on": "start", "at": [100, 60]},
        {"name": "orvenplaybtn", "size": [40, 24], "on": "start", "at": [60, 10]},
        {"name": "mcMoreGames", "kind": "language", "size": [40, 24], "on": "start", "at": [110, 10]},
        {"name": "google_btn", "size": [40, 24], "on": "start", "at": [160, 10]},
        {"name": "facebook_btn", "size": [40, 24], "on": "start", "at": [210, 10]},
        {"name": "twitter_btn", "size": [40, 24], "on": "start", "at": [260, 10]},
        {"name": "mcGamePlayUiContainer", "shape": "none", "size": [2, 2], "on": "game..iner16", "at": [0, 0]},
        {"name": "zoomUI", "shape": "none", "size": [2, 2], "on": "game..iner16", "at": [0, 470]},
        {"name": "pauseMc", "frames": 2, "size": [30, 20], "on": "game..iner16", "at": [520, 30]},
        {"name": "Wyrle", "size": [30, 20], "on": "game..iner16", "at": [560, 30]},
        {"name": "helpbtn", "kind": "language", "size": [30, 20], "on": "game..iner16", "at": [520, 60]},
        {"name": "infrm_btn", "frames": 2, "shape": "rect", "size": [30, 20], "on": "game..iner16", "at": [560, 60],
         "parts": [{"name": "inform1", "kind": "language", "size": [20, 10], "on": 2, "at": [0, 0]}]},
        {"name": "mcContent", "on": "game..iner16", "at": [0, 330],
         "parts": [{"name": "mcContainer", "size": [636, 150],
                    "parts": [{"name": "i{i}", "for": {"i": [1, 34]}, "symbol": "slot"}]}]},
        {"name": "_tween1", "symbol": "slot", "visible": False, "on": "game..iner16", "at": [0, 0], "overlay": True},
        {"name": "downbtn", "size": [60, 24], "on": "zoom1..zoom62", "at": [400, 0]},
    ]
    contract_frames = []

    def hint(label):
        parts.append({"name": "hint_btn", "frames": 2, "captions": ["hint", "shown"], "size": [40, 24],
                      "on": label, "at": [470, 0]})

    for n in sorted(set(sum(SCENES.values(), []))):
        s = view_clip_symbol(n)
        if s:
            symbols["zm%d_mc" % n] = s

    # Scenes.
    for sc, zooms in SCENES.items():
        label = "main%d" % sc
        hint(label)
        flow = Flow()
        names = []
        for other in range(1, 5):
            if other != sc:
                parts.append(on_frame({"name": "main%d" % other, "size": [56, 26]}, label, flow.place(56, 26)))
                names.append("main%d" % other)
        for n in zooms:
            at = flow.place(78, 30)
            parts.append(on_frame({"name": "zoom%d" % n, "size": [56, 30]}, label, at))
            parts.append(on_frame({"name": "hzoom%d" % n, "symbol": "marker"}, label, [at[0] + 60, at[1]]))
            names += ["zoom%d" % n, "hzoom%d/mc" % n]
        for k in SCENE_OBJS[sc]:
            parts.append(on_frame({"name": "obj%d" % k, "symbol": "thing"}, label, flow.place(30, 30)))
            names.append("obj%d" % k)
        flow.x, flow.y, flow.row = 8, flow.y + flow.row + 8, 0
        for n in COPIES[sc]:
            w, h = symbols["zm%d_mc" % n]["size"]
            at = flow.place(int(w * 0.35) + 1, int(h * 0.35) + 1)
            parts.append(on_frame({"name": "zm%d_mc" % n, "symbol": "zm%d_mc" % n, "scale": 0.35}, label, at))
            names.append("zm%d_mc" % n)
        contract_frames.append({"clip": "gameMc", "frame": label, "parts": names + ["hint_btn"]})

    # Zoom views.
    for n in range(1, 49):
        label = "zoom%d" % n
        names = ["downbtn"]
        kind = clip_kind(n)
        if n <= 40:
            hint(label)
            names.append("hint_btn")
        if kind:
            parts.append(on_frame({"name": "zm%d_mc" % n, "symbol": "zm%d_mc" % n}, label, [20, 110]))
            names.append({"path": "zm%d_mc" % n, "kind": "clip"})
            s = symbols["zm%d_mc" % n]
            for p in s["parts"]:
                names.append("zm%d_mc/%s" % (n, p["name"]) if p.get("on") is None else "zm%d_mc@%d/%s" % (n, p["on"], p["name"]))
        if kind == "lock":
            parts.append(on_frame({"name": "lock1", "frames": 2, "captions": ["shut", "open"], "size": [50, 30]},
                                  label, [470, 120]))
            names.append({"path": "lock1", "kind": "clip"})
        if n in PICKUPS:
            parts.append(on_frame({"name": "obj%d" % PICKUPS[n], "symbol": "thing"}, label, [200, 160]))
            names.append("obj%d" % PICKUPS[n])
        if n in CLUES:
            parts.append(on_frame({"name": "clue%d" % n, "size": [200, 80], "label": "clue %d" % n}, label,
                                  [100, 140]))
        if n == 30:
            parts.append(on_frame({"name": "wall30", "size": [200, 80]}, label, [100, 140]))
        contract_frames.append({"clip": "gameMc", "frame": label, "parts": names})

    # Mini-game windows.
    for w, tiles, tile_sym, cols, step, back in ((61, 18, "tile61", 6, 54, 1), (62, 9, "tile62", 3, 62, 2)):
        label = "zoom%d" % w
        hint(label)
        grid = [{"name": "i%d" % k, "symbol": tile_sym,
                 "at": [8 + step * ((k - 1) % cols), 8 + step * ((k - 1) // cols)]} for k in range(1, tiles + 1)]
        parts.append({"name": "puzz%d" % w, "frames": 2, "shape": "none", "on": label, "at": [20, 100],
                      "parts": grid})
        parts.append({"name": "skip_btn", "kind": "language", "texts": {"english": "Skip"}, "size": [60, 26],
                      "on": label, "at": [420, 110]})
        parts.append({"name": "reset_btn", "size": [60, 26], "on": label, "at": [420, 150]})
        parts.append({"name": "mcSkip", "shape": "rect", "size": [60, 26], "on": label, "at": [420, 190],
                      "parts": [{"name": "btn1", "size": [10, 10], "at": [0, 0]}]})
        parts.append({"name": "txtCoins1", "kind": "text", "text": "0", "size": [60, 20], "on": label,
                      "at": [420, 230]})
        contract_frames.append({"clip": "gameMc", "frame": label, "parts": [
            "downbtn", "hint_btn", {"path": "skip_btn", "kind": "language"}, "reset_btn", "mcSkip",
            {"path": "txtCoins1", "kind": "text"}, {"path": "puzz%d" % w, "kind": "clip"}]
            + [{"path": "puzz%d/i%d" % (w, k), "kind": "clip"} for k in range(1, tiles + 1)]})

    # Inner windows.
    for k in range(1, 17):
        label = "iner%d" % k
        parts.append({"name": "closeBtn", "size": [60, 24], "on": label, "at": [400, 0]})
        names = ["closeBtn"]
        form = INNER.get(k)
        if form == "pieces":
            sym = {"size": [200, 130], "shape": "rect",
                   "parts": [{"name": "i1", "size": [80, 100], "at": [10, 15]},
                             {"name": "i2", "size": [80, 100], "at": [110, 15]}]}
            names += ["in%d_mc/i1" % k, "in%d_mc/i2" % k]
        elif form == "combine":
            sym = {"size": [200, 130], "shape": "rect", "frames": 4,
                   "parts": [{"name": "obj32", "symbol": "thing", "on": 4, "at": [80, 50]}]}
            names.append("in2_mc@4/obj32")
        elif form == "tap":
            sym = {"size": [200, 130], "shape": "rect", "frames": 4, "labels": [{"name": "a1", "frame": 2}]}
        else:
            sym = None
        if sym:
            symbols["in%d_mc" % k] = sym
            parts.append({"name": "in%d_mc" % k, "symbol": "in%d_mc" % k, "on": label, "at": [100, 100]})
            names.append({"path": "in%d_mc" % k, "kind": "clip"})
        contract_frames.append({"clip": "gameMc", "frame": label, "parts": names})

    parts.append({"name": "congUI", "shape": "none", "size": [2, 2], "on": "cong", "at": [0, 0]})
    symbols["gameMc"] = {"size": [800, 480], "labels": LABELS, "parts": parts}
    package = {"name": "velmora3", "frameRate": 24, "root": "gamecontainer", "symbols": symbols}
    contract = {"extends": "level", "labels": [{"clip": "gameMc", "labels": LABELS}], "frames": contract_frames}
    return package, contract


def main():
    package, contract = build()
    with open(os.path.join(HERE, "package.json"), "w") as f:
        json.dump(package, f, indent=1)
        f.write("\n")
    with open(os.path.join(HERE, "contract.json"), "w") as f:
        json.dump(contract, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
