#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: CC-BY-SA-4.0
"""Generate title.svg (800x600): a hooded rogue with a dagger in a night street.

Procedural parts (houses in perspective, windows, cobbles, stars) are computed
here with a fixed seed; the figure is hand-drawn paths.  Usage:
    gen_title.py OUT.svg
"""
import random
import sys

W, H = 800, 600
CX, CY = 400.0, 300.0      # principal point; horizon at CY
F = 520.0                  # focal length in px
EYE = 1.6                  # camera height (m)

rnd = random.Random(7)


def r():
    return rnd.random()


def proj(x, y, z):
    """World (x right, y up, z forward; ground y=0) -> image."""
    return (CX + F * x / z, CY - F * (y - EYE) / z)


def pts(seq):
    return " ".join("%.1f,%.1f" % p for p in seq)


def poly(points, fill, extra=""):
    return '<polygon points="%s" fill="%s"%s/>' % (pts(points), fill, extra)


def mix(c1, c2, t):
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c1, c2))


def hexc(c):
    return "#%02x%02x%02x" % c


out = []
A = out.append

A('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H))
A('''<defs>
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#03060f"/>
    <stop offset="0.55" stop-color="#0d1a36"/>
    <stop offset="1" stop-color="#263e66"/>
  </linearGradient>
  <radialGradient id="moonhalo" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#c8d8ff" stop-opacity="0.55"/>
    <stop offset="0.25" stop-color="#8aa4d8" stop-opacity="0.22"/>
    <stop offset="1" stop-color="#3a5488" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="moonface" cx="0.42" cy="0.4" r="0.6">
    <stop offset="0" stop-color="#fbfbf0"/>
    <stop offset="0.7" stop-color="#e4e6d8"/>
    <stop offset="1" stop-color="#c4c9c0"/>
  </radialGradient>
  <radialGradient id="lampglow" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#ffd27a" stop-opacity="0.85"/>
    <stop offset="0.18" stop-color="#ffa640" stop-opacity="0.35"/>
    <stop offset="0.55" stop-color="#c76a20" stop-opacity="0.10"/>
    <stop offset="1" stop-color="#803c10" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="lamppool" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#ffb55a" stop-opacity="0.55"/>
    <stop offset="0.5" stop-color="#d87a30" stop-opacity="0.18"/>
    <stop offset="1" stop-color="#803c10" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="winglow" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#ffb050" stop-opacity="0.35"/>
    <stop offset="1" stop-color="#ffb050" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="fog" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#6f8cc0" stop-opacity="0"/>
    <stop offset="0.5" stop-color="#6f8cc0" stop-opacity="0.30"/>
    <stop offset="1" stop-color="#6f8cc0" stop-opacity="0"/>
  </linearGradient>
  <linearGradient id="bottomfade" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#000" stop-opacity="0"/>
    <stop offset="0.55" stop-color="#000" stop-opacity="0.75"/>
    <stop offset="1" stop-color="#000" stop-opacity="1"/>
  </linearGradient>
  <linearGradient id="leftfade" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#000" stop-opacity="0.85"/>
    <stop offset="1" stop-color="#000" stop-opacity="0"/>
  </linearGradient>
  <radialGradient id="vignette" cx="0.5" cy="0.55" r="0.75">
    <stop offset="0.45" stop-color="#000" stop-opacity="0"/>
    <stop offset="0.85" stop-color="#000" stop-opacity="0.55"/>
    <stop offset="1" stop-color="#000" stop-opacity="0.85"/>
  </radialGradient>
  <linearGradient id="topshade" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#000" stop-opacity="0.7"/>
    <stop offset="1" stop-color="#000" stop-opacity="0"/>
  </linearGradient>
  <linearGradient id="blade" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#5d6b86"/>
    <stop offset="0.45" stop-color="#e8f0ff"/>
    <stop offset="0.55" stop-color="#9fb0cc"/>
    <stop offset="1" stop-color="#3b465e"/>
  </linearGradient>
  <radialGradient id="cloaklamp" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#ff9a40" stop-opacity="0.55"/>
    <stop offset="1" stop-color="#ff9a40" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="cloakmoon" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#9db8f0" stop-opacity="0.45"/>
    <stop offset="1" stop-color="#9db8f0" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="sparkle" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#ffffff" stop-opacity="1"/>
    <stop offset="0.3" stop-color="#dfe9ff" stop-opacity="0.6"/>
    <stop offset="1" stop-color="#dfe9ff" stop-opacity="0"/>
  </radialGradient>
  <filter id="blur2" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="2"/></filter>
  <filter id="blur6" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>
  <filter id="blur1" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="0.8"/></filter>
</defs>''')

# ---------------------------------------------------------------- sky
A('<rect width="%d" height="%d" fill="url(#sky)"/>' % (W, H))
stars = []
for i in range(140):
    x, y = r() * W, r() * 300
    s = 0.4 + r() ** 3 * 1.4
    a = 0.35 + r() * 0.6
    stars.append('<circle cx="%.1f" cy="%.1f" r="%.2f" fill="#dfe8ff" opacity="%.2f"/>' % (x, y, s, a))
A("\n".join(stars))

MX, MY, MR = 352, 108, 32
A('<circle cx="%d" cy="%d" r="%d" fill="url(#moonhalo)"/>' % (MX, MY, MR * 6))
A('<circle cx="%d" cy="%d" r="%d" fill="url(#moonface)"/>' % (MX, MY, MR))
# moon maria
for (dx, dy, rr, op) in [(-10, -8, 9, .18), (8, 6, 11, .14), (-4, 14, 6, .16), (12, -12, 5, .12)]:
    A('<circle cx="%d" cy="%d" r="%d" fill="#8e9aa6" opacity="%.2f" filter="url(#blur1)"/>' % (MX + dx, MY + dy, rr, op))
# thin clouds crossing the moon
A('<g fill="#7f95c4" opacity="0.22" filter="url(#blur6)">'
  '<ellipse cx="420" cy="118" rx="120" ry="9"/><ellipse cx="540" cy="70" rx="90" ry="6"/>'
  '<ellipse cx="300" cy="150" rx="140" ry="8"/></g>')

# ---------------------------------------------------------------- buildings
# Far end of the street: a row of gabled houses facing us at z = ZEND
ZEND = 46.0


def facade_front(x0, x1, h, roof, col):
    """Front-facing house at z=ZEND from x0..x1 (m), wall height h, gable extra."""
    p = [proj(x0, 0, ZEND), proj(x0, h, ZEND), proj((x0 + x1) / 2, h + roof, ZEND),
         proj(x1, h, ZEND), proj(x1, 0, ZEND)]
    return poly(p, col)


far = []
x = -16.0
while x < 16:
    w = 3.5 + r() * 3
    h = 7 + r() * 6
    far.append(facade_front(x, x + w, h, 1.5 + r() * 3, "#1a2848"))
    x += w
A("\n".join(far))
# a church tower in the far distance
tx = 3.2
A(poly([proj(tx, 0, ZEND + 10), proj(tx, 22, ZEND + 10), proj(tx + 1.6, 29, ZEND + 10),
        proj(tx + 3.2, 22, ZEND + 10), proj(tx + 3.2, 0, ZEND + 10)], "#16223f"))
# far lit windows
fw = []
for i in range(22):
    wx = -14 + r() * 28
    wy = 2 + r() * 8
    if abs(wx) < 4.2:
        continue
    c = "#ffbf60" if r() < 0.5 else "#2b3e66"
    a, b = proj(wx, wy, ZEND), proj(wx + 0.6, wy + 0.9, ZEND)
    fw.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" opacity="0.8"/>'
              % (a[0], b[1], b[0] - a[0], a[1] - b[1], c))
A("\n".join(fw))

# fog over the distance
A('<rect x="0" y="200" width="800" height="160" fill="url(#fog)"/>')

# Side rows of houses: walls at x = -SW (left) and x = +SW (right)
SW = 4.2


def side_house(side, z0, z1, h, roof_h, wall, trim, lit_prob):
    """A house whose facade lies in the plane x = side*SW, from z0..z1."""
    sx = side * SW
    g = []
    # facade
    g.append(poly([proj(sx, 0, z0), proj(sx, h, z0), proj(sx, h, z1), proj(sx, 0, z1)], wall))
    # roof: overhanging eave, sloping back away from street
    ov = 0.6
    rx = sx - side * ov
    rback = sx + side * 4.0
    g.append(poly([proj(rx, h - 0.2, z0), proj(rx, h - 0.2, z1), proj(rback, h + roof_h, z1), proj(rback, h + roof_h, z0)],
                  "#0b1222"))
    # eave edge lit by moon
    a, b = proj(rx, h - 0.2, z0), proj(rx, h - 0.2, z1)
    g.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#3c5486" stroke-width="%.1f"/>'
             % (a[0], a[1], b[0], b[1], max(0.6, 60 / z0)))
    # chimney
    if r() < 0.6:
        cz = z0 + (z1 - z0) * (0.2 + r() * 0.6)
        cx2 = sx + side * 2.2
        g.append(poly([proj(cx2, h, cz), proj(cx2, h + roof_h + 1.6, cz), proj(cx2, h + roof_h + 1.6, cz + 0.8),
                       proj(cx2, h, cz + 0.8)], "#0a101e"))
    # timber trim: horizontal beam between floors
    for fy in (3.2, 6.2):
        if fy < h - 0.5:
            a, b = proj(sx, fy, z0), proj(sx, fy, z1)
            g.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f"/>'
                     % (a[0], a[1], b[0], b[1], trim, max(0.5, 90 / z0)))
    # vertical posts at facade edges
    for zz in (z0, z1):
        a, b = proj(sx, 0, zz), proj(sx, h, zz)
        g.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f"/>'
                 % (a[0], a[1], b[0], b[1], trim, max(0.6, 160 / zz)))
    # windows: per floor
    floors = [(1.1, 2.5), (4.0, 5.5), (7.0, 8.4)]
    nwin = max(1, int((z1 - z0) / 2.6))
    for (wy0, wy1) in floors:
        if wy1 > h - 0.4:
            continue
        for k in range(nwin):
            wz0 = z0 + (z1 - z0) * (k + 0.3) / nwin
            wz1 = wz0 + min(1.0, (z1 - z0) / nwin * 0.45)
            if wy0 < 2 and k == 0 and (z1 - z0) > 3:
                # a door instead of a ground floor window
                dq = [proj(sx, 0, wz0), proj(sx, 2.3, wz0), proj(sx, 2.3, wz1 + 0.2), proj(sx, 0, wz1 + 0.2)]
                g.append(poly(dq, "#070b14"))
                continue
            q = [proj(sx, wy0, wz0), proj(sx, wy1, wz0), proj(sx, wy1, wz1), proj(sx, wy0, wz1)]
            lit = r() < lit_prob and min(p[1] for p in q) > 95 and wz0 > 3.0
            if lit:
                warm = mix((255, 196, 100), (230, 130, 50), r())
                mx_ = sum(p[0] for p in q) / 4
                my_ = sum(p[1] for p in q) / 4
                rad = 2.2 * F / wz0
                g.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#winglow)"/>' % (mx_, my_, rad))
                g.append(poly(q, hexc(warm)))
            else:
                g.append(poly(q, "#0e1628"))
            # window frame + mullion
            g.append('<polygon points="%s" fill="none" stroke="%s" stroke-width="%.1f"/>'
                     % (pts(q), trim, max(0.4, 40 / wz0)))
            a = proj(sx, (wy0 + wy1) / 2, wz0)
            b = proj(sx, (wy0 + wy1) / 2, wz1)
            g.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f"/>'
                     % (a[0], a[1], b[0], b[1], trim, max(0.3, 25 / wz0)))
            a = proj(sx, wy0, (wz0 + wz1) / 2)
            b = proj(sx, wy1, (wz0 + wz1) / 2)
            g.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f"/>'
                     % (a[0], a[1], b[0], b[1], trim, max(0.3, 25 / wz0)))
    return g


def row(side, lit_prob, walls):
    houses = []
    z = 1.2
    i = 0
    while z < ZEND:
        L = 4 + r() * 4
        houses.append((z, min(z + L, ZEND), 6.5 + r() * 4.5, 2.5 + r() * 2, walls[i % len(walls)]))
        z += L
        i += 1
    g = []
    for (z0, z1, h, rh, wall) in reversed(houses):   # far first
        fogt = min(1.0, (z0 - 1) / 40.0)
        wallc = hexc(mix(wall, (38, 56, 96), fogt * 0.8))
        trim = hexc(mix((10, 14, 26), (30, 44, 76), fogt))
        g += side_house(side, z0, z1, h, rh, wallc, trim, lit_prob)
    return g


A("\n".join(row(-1, 0.35, [(30, 40, 66), (26, 34, 58), (34, 42, 62)])))
A("\n".join(row(+1, 0.30, [(36, 42, 64), (28, 36, 60), (40, 46, 70)])))

# ---------------------------------------------------------------- street
ground = [proj(-SW, 0, ZEND), proj(SW, 0, ZEND), (W + 400, H), (-400, H)]
A(poly(ground, "#141d30"))
# pavement strips along walls
for side in (-1, 1):
    A(poly([proj(side * SW, 0, 1.0), proj(side * SW, 0, ZEND), proj(side * (SW - 1.0), 0, ZEND),
            proj(side * (SW - 1.0), 0, 1.0)], "#1b2438"))

# cobbles: rows across the street, smaller with distance
cob = []
z = 1.6
rowi = 0
while z < ZEND:
    d = 0.28 + 0.0 * z
    off = (rowi % 2) * 0.5
    x = -SW + 1.0 - off * 0.32
    while x < SW - 1.0:
        w = 0.30 + r() * 0.1
        x0 = max(x, -SW + 1.0)
        x1 = min(x + w - 0.04, SW - 1.0)
        if x1 - x0 > 0.05:
            z0, z1 = z + 0.02, z + d - 0.03
            q = [proj(x0, 0, z0), proj(x1, 0, z0), proj(x1, 0, z1), proj(x0, 0, z1)]
            if q[0][1] - q[2][1] > 0.8:
                shade = 0.25 + r() * 0.35
                # moonlit cobbles get bluish top
                base = mix((22, 30, 50), (58, 72, 104), shade)
                fogt = min(1.0, z / 40.0)
                base = mix(base, (40, 56, 90), fogt * 0.7)
                rr = max(0.5, (q[0][1] - q[2][1]) * 0.3)
                cob.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%.1f" stroke-linejoin="round"/>'
                           % (pts(q), hexc(base), hexc(base), rr))
                # highlight on the far edge
                if z < 14:
                    cob.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#7d94c4" stroke-opacity="%.2f" stroke-width="%.1f" stroke-linecap="round"/>'
                               % (q[3][0] + rr, q[3][1] + rr * 0.6, q[2][0] - rr, q[2][1] + rr * 0.6,
                                  0.25 + r() * 0.3, max(0.5, rr * 0.6)))
        x += w
    z += d
    rowi += 1
A("\n".join(cob))

# ---------------------------------------------------------------- street lamp (right side)
LX, LZ = SW - 0.7, 5.2
pb, pt_ = proj(LX, 0, LZ), proj(LX, 3.4, LZ)
lamp = proj(LX - 0.55, 3.15, LZ)
A('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="url(#lamppool)"/>' % (lamp[0] - 40, pb[1] + 30, 260, 90))
A('<circle cx="%.1f" cy="%.1f" r="260" fill="url(#lampglow)"/>' % lamp)
# warm light on the right walls near the lamp
A('<ellipse cx="%.1f" cy="%.1f" rx="120" ry="200" fill="url(#cloaklamp)" opacity="0.5"/>' % (lamp[0] + 60, lamp[1] + 40))
pw = 8
A('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#07090f"/>' % (pb[0] - pw / 2, pt_[1], pw, pb[1] - pt_[1]))
A('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#5a3a20" opacity="0.6"/>' % (pb[0] - pw / 2, pt_[1], 2, pb[1] - pt_[1]))
A('<rect x="%.1f" y="%.1f" width="%.1f" height="8" fill="#07090f"/>' % (pb[0] - pw, pb[1] - 8, pw * 2))
# arm
A('<path d="M%.1f %.1f L%.1f %.1f" stroke="#07090f" stroke-width="4"/>' % (pb[0], pt_[1] + 6, lamp[0], pt_[1] + 6))
A('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" stroke="#07090f" stroke-width="2.5" fill="none"/>'
  % (pb[0], pt_[1] + 30, lamp[0] + 10, pt_[1] + 30, lamp[0] + 4, pt_[1] + 6))
lx, ly = lamp
A('<path d="M%.1f %.1f l-14 12 v30 l8 8 h12 l8 -8 v-30 z" fill="#ffd07a"/>' % (lx, ly - 28))
A('<path d="M%.1f %.1f l-14 12 v30 l8 8 h12 l8 -8 v-30 z" fill="none" stroke="#0a0a10" stroke-width="3"/>' % (lx, ly - 28))
A('<path d="M%.1f %.1f v50" stroke="#0a0a10" stroke-width="2"/>' % (lx, ly - 20))
A('<path d="M%.1f %.1f l-18 14 h36 z" fill="#0a0a10"/>' % (lx, ly - 36))
A('<circle cx="%.1f" cy="%.1f" r="9" fill="#fff5d0" filter="url(#blur2)"/>' % (lx, ly + 6))

# ---------------------------------------------------------------- the rogue
# Shadow on the cobbles, cast away from the lamp (to the left)
A('<ellipse cx="330" cy="578" rx="130" ry="16" fill="#000" opacity="0.55" filter="url(#blur6)"/>')

FIG = '''
M 372 250
C 378 222 400 206 416 204
C 430 204 446 216 454 236
C 460 252 462 270 458 290
C 474 300 490 314 496 334
C 503 360 508 400 516 440
C 526 490 538 540 556 596
L 270 596
C 282 548 296 500 306 452
C 314 410 318 370 330 338
C 338 318 352 304 366 296
C 364 280 366 264 372 250 Z'''
A('<path d="%s" fill="#0c111d"/>' % FIG)
A('<clipPath id="figclip"><path d="%s"/></clipPath>' % FIG)
A('<g clip-path="url(#figclip)">')
# lamp light on the right side of the cloak, moonlight on the left
A('<ellipse cx="560" cy="360" rx="120" ry="240" fill="url(#cloaklamp)"/>')
A('<ellipse cx="300" cy="330" rx="70" ry="240" fill="url(#cloakmoon)"/>')
A('<ellipse cx="408" cy="220" rx="60" ry="24" fill="url(#cloakmoon)"/>')
# folds
for d, c, o, wdt in [
    ("M 356 330 C 350 420 330 500 320 596", "#000", 0.55, 10),
    ("M 430 340 C 436 430 440 510 446 596", "#000", 0.5, 12),
    ("M 470 330 C 486 420 500 510 512 596", "#000", 0.45, 9),
    ("M 388 336 C 384 430 380 510 384 596", "#2a3a5e", 0.55, 5),
    ("M 452 336 C 462 430 470 510 480 596", "#6a4528", 0.55, 5),
    ("M 330 360 C 322 440 306 520 298 596", "#3a5080", 0.5, 4),
]:
    A('<path d="%s" stroke="%s" stroke-opacity="%.2f" stroke-width="%d" fill="none" filter="url(#blur2)"/>' % (d, c, o, wdt))
A('</g>')
# rim lights on the silhouette
A('<path d="M 372 250 C 378 222 400 206 416 204" stroke="#a9c0f0" stroke-width="2" fill="none" opacity="0.8"/>')
A('<path d="M 366 296 C 352 304 338 318 330 338 C 318 370 314 410 306 452 C 296 500 282 548 270 596"'
  ' stroke="#86a0d8" stroke-width="2" fill="none" opacity="0.6"/>')
A('<path d="M 458 290 C 474 300 490 314 496 334 C 503 360 508 400 516 440 C 526 490 538 540 556 596"'
  ' stroke="#ffae5a" stroke-width="2.2" fill="none" opacity="0.75"/>')
A('<path d="M 430 204 C 446 216 454 236 458 262" stroke="#ffb866" stroke-width="1.8" fill="none" opacity="0.6"/>')

# the hood opening: black face void, a faint lit chin and two eye glints
A('<path d="M 384 262 C 388 240 404 230 420 232 C 436 236 446 250 446 270 C 446 290 434 306 414 308'
  ' C 396 306 384 290 384 262 Z" fill="#020307"/>')
A('<path d="M 440 262 C 442 280 436 294 424 302" stroke="#c27a44" stroke-width="2" fill="none" opacity="0.45" filter="url(#blur1)"/>')
A('<ellipse cx="405" cy="268" rx="2.6" ry="1.2" fill="#cfe0ff" opacity="0.7"/>')
A('<ellipse cx="427" cy="268" rx="2.6" ry="1.2" fill="#cfe0ff" opacity="0.7"/>')
# hood edge (inner rim)
A('<path d="M 384 262 C 388 240 404 230 420 232 C 436 236 446 250 446 270" stroke="#2a3656" stroke-width="4" fill="none"/>')
A('<path d="M 446 270 C 446 290 434 306 414 308" stroke="#7a4a2a" stroke-width="3" fill="none" opacity="0.7"/>')

# right arm: sleeve from the shoulder down to the elbow, forearm forward to the hand
ARM = ('M 458 296 C 484 312 500 350 506 392 C 508 408 512 420 522 424'
       ' C 530 424 538 420 544 414 L 536 394 C 526 398 518 396 514 386'
       ' C 506 350 490 322 462 312 Z')
A('<path d="%s" fill="#101624"/>' % ARM)
A('<path d="M 458 296 C 484 312 500 350 506 392 C 508 408 512 420 522 424 C 530 424 538 420 544 414"'
  ' stroke="#ffae5a" stroke-width="2" fill="none" opacity="0.8"/>')
A('<path d="M 466 318 C 488 336 500 366 506 400" stroke="#000" stroke-width="5" fill="none" opacity="0.5" filter="url(#blur1)"/>')
A('<path d="M 536 394 C 526 398 518 396 514 386" stroke="#e09050" stroke-width="1.4" fill="none" opacity="0.7"/>')
# cloak clasp at the throat
A('<circle cx="416" cy="318" r="6" fill="#8a6a30"/>')
A('<circle cx="416" cy="318" r="6" fill="none" stroke="#e8c070" stroke-width="1.4"/>')
A('<circle cx="414" cy="316" r="1.6" fill="#fff2c0"/>')
A('<path d="M 416 324 C 414 350 410 380 404 420" stroke="#000" stroke-width="4" fill="none" opacity="0.6" filter="url(#blur1)"/>')

# gloved hand
A('<path d="M 530 404 C 536 396 550 394 558 402 C 564 410 560 422 550 426 C 540 428 530 420 530 404 Z" fill="#241a16"/>')
A('<path d="M 538 398 C 546 394 556 398 560 406" stroke="#e09050" stroke-width="1.6" fill="none" opacity="0.8"/>')
# dagger: grip in hand, blade pointing up and outward
A('<g transform="translate(548 408) rotate(28)">'
  # pommel + grip below hand
  '<rect x="-3" y="4" width="6" height="18" rx="2" fill="#2a1a12"/>'
  '<circle cx="0" cy="24" r="4" fill="#b08840"/>'
  # cross guard
  '<rect x="-14" y="-8" width="28" height="5" rx="2" fill="#b08840"/>'
  '<rect x="-14" y="-8" width="28" height="1.6" rx="1" fill="#ffe0a0"/>'
  # blade
  '<path d="M -5 -8 L -4 -70 L 0 -92 L 4 -70 L 5 -8 Z" fill="url(#blade)"/>'
  '<path d="M 0 -10 L 0 -88" stroke="#ffffff" stroke-width="1" opacity="0.8"/>'
  '<path d="M -4 -70 L 0 -92 L 4 -70" stroke="#ffffff" stroke-width="0.8" fill="none" opacity="0.6"/>'
  '</g>')
# sparkle at the blade's tip and glint
tipx, tipy = 548 + 92 * 0.4695, 408 - 92 * 0.8829
A('<circle cx="%.1f" cy="%.1f" r="16" fill="url(#sparkle)"/>' % (tipx, tipy))
A('<path d="M %.1f %.1f h 40 M %.1f %.1f v 40" stroke="#ffffff" stroke-width="1.1" opacity="0.9"/>'
  % (tipx - 20, tipy, tipx, tipy - 20))

# ---------------------------------------------------------------- mood overlays
A('<rect width="%d" height="%d" fill="url(#vignette)"/>' % (W, H))
A('<rect width="%d" height="90" fill="url(#topshade)"/>' % W)
A('<rect width="110" height="%d" fill="url(#leftfade)"/>' % H)
A('<rect y="440" width="%d" height="160" fill="url(#bottomfade)"/>' % W)
A('</svg>')

with open(sys.argv[1], "w", encoding="utf-8") as f:
    f.write("\n".join(out) + "\n")
