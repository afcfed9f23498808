#!/usr/bin/env python3
"""Writes the closed figures of the three-peaks card dance: points as fractions of the dance area, x to the right and
y up from its lower left corner. Run it from the top of the repository after changing a figure."""
import argparse
import json
import math

OUT = "content/delivered/scenes/solitaire/DanceFigures.json"
argparse.ArgumentParser(description=__doc__).parse_args()


def ring(cx, cy, rx, ry, n=24, turn=0.0):
    return [(cx + rx * math.cos(turn + 2 * math.pi * k / n), cy + ry * math.sin(turn + 2 * math.pi * k / n)) for k in range(n)]


def polygon(cx, cy, r, sides, turn=math.pi / 2):
    return ring(cx, cy, r * 0.56, r, sides, turn)


def star(cx, cy, outer, inner, tips=5, turn=math.pi / 2):
    points = []
    for k in range(2 * tips):
        r = outer if k % 2 == 0 else inner
        a = turn + math.pi * k / tips
        points.append((cx + r * 0.56 * math.cos(a), cy + r * math.sin(a)))
    return points


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def line(x0, y0, x1, y1):
    return [(x0, y0), (x1, y1)]


def zigzag(y0, y1, teeth, up=True):
    top, bottom = (y1, y0) if up else (y0, y1)
    points = [(0.1 + 0.8 * k / teeth, bottom if k % 2 == 0 else top) for k in range(teeth + 1)]
    return points + [(0.9, 0.5 * (y0 + y1)), (0.1, 0.5 * (y0 + y1))]


def arrow(direction):
    shape = [(0.0, 0.05), (0.6, 0.05), (0.6, 0.2), (1.0, 0.0), (0.6, -0.2), (0.6, -0.05), (0.0, -0.05)]
    sign = 1 if direction > 0 else -1
    return [(0.5 + sign * (x - 0.5) * 0.8, 0.5 + y * 1.6) for x, y in shape]


def cross(cx, cy, r, w):
    return [(cx - w, cy + r), (cx + w, cy + r), (cx + w, cy + w), (cx + r * 0.6, cy + w), (cx + r * 0.6, cy - w),
            (cx + w, cy - w), (cx + w, cy - r), (cx - w, cy - r), (cx - w, cy - w), (cx - r * 0.6, cy - w),
            (cx - r * 0.6, cy + w), (cx - w, cy + w)]


def heart(cx, cy, r):
    return [(cx + r * 0.56 * 16 * math.sin(t) ** 3 / 17, cy + r * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)) / 17)
            for t in (2 * math.pi * k / 32 for k in range(32))]


corners = [(0.25, 0.72), (0.75, 0.72), (0.75, 0.28), (0.25, 0.28)]
f = {
    "TriangleUp": polygon(0.5, 0.5, 0.42, 3),
    "TriangleDown": polygon(0.5, 0.5, 0.42, 3, -math.pi / 2),
    "LeftArrow": arrow(-1),
    "RightArrow": arrow(1),
    "CenterCircl": ring(0.5, 0.5, 0.2, 0.3),
    "Perimetre": rect(0.05, 0.08, 0.95, 0.92),
    "Perimetre2": rect(0.17, 0.22, 0.83, 0.78),
    "Perimetre3": rect(0.29, 0.36, 0.71, 0.64),
    "Perimetre4": rect(0.41, 0.45, 0.59, 0.55),
    "Star": star(0.5, 0.5, 0.45, 0.18),
}
for k, (cx, cy) in enumerate(corners, 1):
    f[f"PerTraingles{k}"] = polygon(cx, cy, 0.22, 3, math.pi / 2 + k * math.pi / 2)
    f[f"ScheduleTraingles{k}"] = polygon(0.2 + 0.2 * k, 0.5, 0.2, 3, math.pi / 2 if k % 2 else -math.pi / 2)
    f[f"MalteseCross{k}"] = polygon(0.5 + 0.2 * math.cos(k * math.pi / 2), 0.5 + 0.3 * math.sin(k * math.pi / 2), 0.16, 3, k * math.pi / 2 + math.pi)
    f[f"BigMalCross{k}"] = polygon(0.5 + 0.24 * math.cos(k * math.pi / 2), 0.5 + 0.36 * math.sin(k * math.pi / 2), 0.24, 3, k * math.pi / 2 + math.pi)
    f[f"Atom{k}"] = ring(0.5, 0.5, 0.4, 0.12, 24, 0) if k % 2 else ring(0.5, 0.5, 0.12, 0.42, 24, 0)
    f[f"Triquctrum{k}"] = ring(0.5, 0.5, 0.14, 0.24) if k == 1 else ring(0.5 + 0.2 * math.cos(k * 2.1), 0.5 + 0.3 * math.sin(k * 2.1), 0.12, 0.2)
    f[f"FourSquare{k}"] = rect(cx - 0.18, cy - 0.18, cx + 0.18, cy + 0.18)
    f[f"Cross{k}"] = cross(cx, cy, 0.18, 0.04) if k > 1 else cross(0.5, 0.5, 0.3, 0.06)
f["Atom3"] = star(0.5, 0.5, 0.42, 0.1, 4, math.pi / 4)
f["Atom4"] = ring(0.5, 0.5, 0.06, 0.1, 12)
f["ScheduleUp"] = zigzag(0.55, 0.85, 6, True)
f["ScheduleDown"] = zigzag(0.15, 0.45, 6, False)
f["OECDCircl"] = ring(0.5, 0.5, 0.36, 0.42, 32)
f["OECDArrow1"] = [(x, 0.25 + (y - 0.5) * 0.6) for x, y in arrow(1)]
f["OECDArrow2"] = [(x, 0.75 + (y - 0.5) * 0.6) for x, y in arrow(-1)]
f["VerLine"] = line(0.5, 0.08, 0.5, 0.92)
f["HorLine"] = line(0.08, 0.5, 0.92, 0.5)
f["MountUp"] = [(0.05, 0.5), (0.3, 0.9), (0.5, 0.65), (0.7, 0.9), (0.95, 0.5)]
f["MountDown"] = [(0.05, 0.45), (0.3, 0.1), (0.5, 0.35), (0.7, 0.1), (0.95, 0.45)]
f["Fountain"] = [(0.5, 0.1), (0.5, 0.75), (0.2, 0.9), (0.1, 0.6), (0.5, 0.75), (0.9, 0.6), (0.8, 0.9), (0.5, 0.75)]
f["CirclVerHor1"] = ring(0.5, 0.5, 0.3, 0.4, 26)
f["CirclVer2"] = line(0.5, 0.12, 0.5, 0.88)
f["CirclHor3"] = line(0.2, 0.5, 0.8, 0.5)
f["LiliyaLeft1"] = ring(0.3, 0.55, 0.12, 0.3, 16, 0.4)
f["LiliyaRight2"] = ring(0.7, 0.55, 0.12, 0.3, 16, -0.4)
f["LiliyaCentr3"] = ring(0.5, 0.6, 0.08, 0.32, 16)
f["LiliyaHor4"] = line(0.25, 0.25, 0.75, 0.25)
f["CirclLines1"] = ring(0.5, 0.5, 0.14, 0.22, 24)
for k in range(2, 10):
    a = (k - 2) * math.pi / 4
    f[f"CirclLines{k}"] = line(0.5 + 0.18 * math.cos(a), 0.5 + 0.28 * math.sin(a), 0.5 + 0.4 * math.cos(a), 0.5 + 0.45 * math.sin(a))
f["Circulation"] = ring(0.5, 0.5, 0.42, 0.42, 52)
f["QuadroStar1"] = star(0.5, 0.5, 0.44, 0.12, 4)
f["QuadroStar2"] = star(0.5, 0.5, 0.24, 0.08, 4, math.pi / 4)
f["QuadroStar3"] = ring(0.5, 0.5, 0.05, 0.08, 12)
f["Labirint1"] = [(0.1, 0.1), (0.9, 0.1), (0.9, 0.9), (0.3, 0.9), (0.3, 0.3), (0.7, 0.3), (0.7, 0.7), (0.5, 0.7), (0.5, 0.5)]
f["Labirint2"] = [(1 - x, 1 - y) for x, y in f["Labirint1"]]
f["Magendovid1"] = polygon(0.5, 0.5, 0.42, 3)
f["Magendovid2"] = polygon(0.5, 0.5, 0.42, 3, -math.pi / 2)
f["Hurt1"] = heart(0.5, 0.5, 0.42)
f["Hurt2"] = heart(0.5, 0.52, 0.2)
f["Peak1"] = [(0.05, 0.15), (0.2, 0.75), (0.35, 0.15), (0.5, 0.85), (0.65, 0.15), (0.8, 0.75), (0.95, 0.15)]
f["Peak2"] = ring(0.5, 0.3, 0.3, 0.08, 20)
f["ThreeCross"] = cross(0.2, 0.5, 0.2, 0.04) + cross(0.5, 0.5, 0.2, 0.04) + cross(0.8, 0.5, 0.2, 0.04)

with open(OUT, "w") as out:
    json.dump({name: [[round(x, 4), round(y, 4)] for x, y in points] for name, points in f.items()}, out, separators=(",", ":"))
    out.write("\n")
print(len(f), "figures")
