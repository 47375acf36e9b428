#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: CC-BY-SA-4.0
"""Generate shop.svg (708x530): a lamplit shop interior, the shopkeeper
behind a counter with arrows, oil flasks and folded cloaks.

Repeated parts (wall planks, shelf wares) are computed here with a fixed
seed; the shopkeeper and the counter wares are hand-drawn paths.  Usage:
    gen_shop.py OUT.svg
"""
import random
import sys

W, H = 708, 530
rnd = random.Random(11)


def r():
    return rnd.random()


out = []
A = out.append

A('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H))
A('''<defs>
  <linearGradient id="wall" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#1c120b"/>
    <stop offset="1" stop-color="#3a2616"/>
  </linearGradient>
  <radialGradient id="lamplight" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#ffcc70" stop-opacity="0.55"/>
    <stop offset="0.35" stop-color="#e08a30" stop-opacity="0.25"/>
    <stop offset="1" stop-color="#602a08" stop-opacity="0"/>
  </radialGradient>
  <radialGradient id="flame" cx="0.5" cy="0.6" r="0.5">
    <stop offset="0" stop-color="#fffbe0"/>
    <stop offset="0.4" stop-color="#ffd060"/>
    <stop offset="1" stop-color="#ff8a20" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="counter" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#5a3519"/>
    <stop offset="0.35" stop-color="#3a210f"/>
    <stop offset="1" stop-color="#0c0603"/>
  </linearGradient>
  <linearGradient id="countertop" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#a86a34"/>
    <stop offset="1" stop-color="#6a3e1c"/>
  </linearGradient>
  <radialGradient id="skin" cx="0.45" cy="0.35" r="0.7">
    <stop offset="0" stop-color="#f0b888"/>
    <stop offset="0.7" stop-color="#c98456"/>
    <stop offset="1" stop-color="#8a5030"/>
  </radialGradient>
  <radialGradient id="oil" cx="0.38" cy="0.38" r="0.65">
    <stop offset="0" stop-color="#ffe08a"/>
    <stop offset="0.5" stop-color="#d88a1e"/>
    <stop offset="1" stop-color="#6a3206"/>
  </radialGradient>
  <radialGradient id="glass" cx="0.35" cy="0.35" r="0.7">
    <stop offset="0" stop-color="#ffffff" stop-opacity="0.35"/>
    <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
  </radialGradient>
  <linearGradient id="quiver" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#3a1e0c"/>
    <stop offset="0.4" stop-color="#8a5228"/>
    <stop offset="1" stop-color="#2a1408"/>
  </linearGradient>
  <linearGradient id="bottomfade" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#000" stop-opacity="0"/>
    <stop offset="1" stop-color="#000" stop-opacity="0.85"/>
  </linearGradient>
  <radialGradient id="vignette" cx="0.62" cy="0.4" r="0.8">
    <stop offset="0.4" stop-color="#000" stop-opacity="0"/>
    <stop offset="1" stop-color="#000" stop-opacity="0.8"/>
  </radialGradient>
  <radialGradient id="tlshade" cx="0" cy="0" r="1">
    <stop offset="0" stop-color="#000" stop-opacity="0.75"/>
    <stop offset="0.5" stop-color="#000" stop-opacity="0.45"/>
    <stop offset="1" stop-color="#000" stop-opacity="0"/>
  </radialGradient>
  <filter id="blur1" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="1"/></filter>
  <filter id="blur3" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="3"/></filter>
  <filter id="blur8" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="8"/></filter>
</defs>''')

# ---------------------------------------------------------------- back wall: vertical planks
A('<rect width="%d" height="%d" fill="url(#wall)"/>' % (W, H))
x = 0
while x < W:
    w = 38 + r() * 22
    t = r()
    c = (int(40 + t * 22), int(26 + t * 14), int(14 + t * 8))
    A('<rect x="%.1f" y="0" width="%.1f" height="%d" fill="#%02x%02x%02x"/>' % (x, w, H, *c))
    A('<rect x="%.1f" y="0" width="2.5" height="%d" fill="#0e0805"/>' % (x, H))
    # grain lines
    for k in range(3):
        gx = x + 6 + r() * (w - 12)
        A('<path d="M %.1f 0 C %.1f 120 %.1f 260 %.1f 530" stroke="#140c06" stroke-opacity="0.35" stroke-width="1" fill="none"/>'
          % (gx, gx + r() * 6 - 3, gx + r() * 6 - 3, gx + r() * 4 - 2))
    # a knot
    if r() < 0.5:
        A('<ellipse cx="%.1f" cy="%.1f" rx="4" ry="7" fill="#1a0f07" opacity="0.6"/>' % (x + w / 2, 60 + r() * 300))
    x += w
# horizontal beam at the top
A('<rect x="0" y="0" width="%d" height="22" fill="#120a05"/>' % W)
A('<rect x="0" y="20" width="%d" height="3" fill="#2e1c0e"/>' % W)

# warm light of the hanging lamp on the wall
LX, LY = 470, 96
A('<circle cx="%d" cy="%d" r="360" fill="url(#lamplight)"/>' % (LX, LY + 60))

# ---------------------------------------------------------------- shelves with wares
SHELVES = [118, 210]


def bottle(x, base, h, wdt, liquid, neck=0.35):
    """A bottle standing on `base`, centred at x."""
    g = []
    body_h = h * (1 - neck)
    nh = h * neck
    nw = wdt * 0.32
    g.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>'
             % (x - wdt / 2, base - body_h, wdt, body_h, wdt * 0.25, liquid))
    g.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>'
             % (x - nw / 2, base - h, nw, nh + 1, liquid))
    g.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#7a5230"/>'
             % (x - nw / 2 - 0.5, base - h - 4, nw + 1, 5))
    g.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="1" fill="#ffffff" opacity="0.35"/>'
             % (x - wdt / 2 + wdt * 0.18, base - body_h + 3, wdt * 0.14, body_h * 0.6))
    return g


def jar(x, base, h, wdt, col):
    g = ['<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="4" fill="%s"/>' % (x - wdt / 2, base - h, wdt, h, col),
         '<rect x="%.1f" y="%.1f" width="%.1f" height="5" rx="1" fill="#d8c8a0"/>' % (x - wdt / 2 - 1, base - h - 3, wdt + 2),
         '<path d="M %.1f %.1f h %.1f" stroke="#6a4020" stroke-width="1.5"/>' % (x - wdt / 2 - 1, base - h + 3, wdt + 2),
         '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#e8dcc0" opacity="0.7"/>' % (x - wdt * 0.3, base - h * 0.6, wdt * 0.6, h * 0.3)]
    return g


def bolt(x, base, wdt, col):
    """A rolled bolt of cloth lying on the shelf (seen from the end)."""
    rr = wdt / 2
    return ['<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x, base - rr, rr, col),
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="#000" stroke-opacity="0.35" stroke-width="1.2"/>' % (x, base - rr, rr * 0.6),
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="#000" stroke-opacity="0.35" stroke-width="1.2"/>' % (x, base - rr, rr * 0.25)]


LIQUIDS = ["#c07a1c", "#a05a10", "#4a8a3a", "#8a2a2a", "#3a5a9a", "#d8a040", "#6a3a7a"]
CLOTHS = ["#3a4a2a", "#5a2a22", "#3a3a4a", "#6a5030"]
for sy in SHELVES:
    x = 190 if sy == SHELVES[0] else 150
    while x < 690:
        k = r()
        if k < 0.55:
            h = 26 + r() * 22
            wdt = 12 + r() * 10
            A("\n".join(bottle(x + wdt / 2, sy, h, wdt, LIQUIDS[int(r() * len(LIQUIDS))])))
            x += wdt + 4 + r() * 6
        elif k < 0.8:
            h = 20 + r() * 12
            wdt = 18 + r() * 8
            A("\n".join(jar(x + wdt / 2, sy, h, wdt, ["#5a3a22", "#4a4a3a", "#6a4a2a"][int(r() * 3)])))
            x += wdt + 5 + r() * 6
        else:
            wdt = 22 + r() * 8
            A("\n".join(bolt(x + wdt / 2, sy, wdt, CLOTHS[int(r() * len(CLOTHS))])))
            x += wdt + 3
    # the shelf board and its brackets
    A('<rect x="140" y="%d" width="570" height="9" fill="#6a4222"/>' % sy)
    A('<rect x="140" y="%d" width="570" height="2" fill="#b07a44"/>' % sy)
    A('<rect x="140" y="%d" width="570" height="6" fill="#000" opacity="0.45" filter="url(#blur1)"/>' % (sy + 9))
    for bx in (180, 420, 660):
        A('<path d="M %d %d l 0 22 l 16 -22 z" fill="#3a2212"/>' % (bx, sy + 9))

# ---------------------------------------------------------------- wall rack (left): a barrel of arrows and hanging bow
# bow hanging on the wall
A('<path d="M 70 60 C 30 120 30 220 70 280" stroke="#6a3a18" stroke-width="6" fill="none" stroke-linecap="round"/>')
A('<path d="M 70 60 C 30 120 30 220 70 280" stroke="#b07840" stroke-width="1.5" fill="none" opacity="0.6"/>')
A('<path d="M 70 60 L 70 280" stroke="#d8d0b8" stroke-width="1" opacity="0.7"/>')
A('<circle cx="70" cy="56" r="3" fill="#222"/>')

# barrel with arrows standing in it
for i in range(14):
    ax = 110 + i * 4.2 + r() * 2
    lean = (i - 7) * 2.0
    top = 212 + r() * 24
    A('<path d="M %.1f 330 L %.1f %.1f" stroke="#a67a48" stroke-width="2"/>' % (ax, ax + lean, top))
    col = ["#c8c0a8", "#8a2a22", "#d8d0c0", "#3a3a3a"][int(r() * 4)]
    A('<path d="M %.1f %.1f l -3 14 l 3 -3 l 3 3 z" fill="%s"/>' % (ax + lean, top + 2, col))
A('<path d="M 100 280 C 96 310 96 350 100 380 L 176 380 C 180 350 180 310 176 280 Z" fill="#4a2a14"/>')
for yy in (292, 330, 368):
    A('<path d="M 99 %d C 120 %d 156 %d 178 %d" stroke="#1e120a" stroke-width="5" fill="none"/>' % (yy, yy + 4, yy + 4, yy))
for xx in (116, 138, 160):
    A('<path d="M %d 281 L %d 379" stroke="#2a180c" stroke-width="1.2"/>' % (xx, xx))

# ---------------------------------------------------------------- hanging lamp
A('<path d="M %d 0 L %d %d" stroke="#1a120c" stroke-width="2"/>' % (LX, LX, LY - 38))
A('<path d="M %d %d l -20 14 h 40 z" fill="#1a120c"/>' % (LX, LY - 40))
A('<rect x="%d" y="%d" width="32" height="40" fill="url(#flame)"/>' % (LX - 16, LY - 26))
A('<rect x="%d" y="%d" width="32" height="40" fill="#ffc860" opacity="0.35"/>' % (LX - 16, LY - 26))
A('<ellipse cx="%d" cy="%d" rx="6" ry="11" fill="url(#flame)"/>' % (LX, LY - 4))
A('<rect x="%d" y="%d" width="32" height="40" fill="none" stroke="#1a120c" stroke-width="3"/>' % (LX - 16, LY - 26))
A('<path d="M %d %d v 40" stroke="#1a120c" stroke-width="2"/>' % (LX, LY - 26))
A('<path d="M %d %d h 40 l -8 8 h -24 z" fill="#1a120c"/>' % (LX - 20, LY + 14))
A('<circle cx="%d" cy="%d" r="40" fill="#ffd890" opacity="0.18" filter="url(#blur8)"/>' % (LX, LY))

# ---------------------------------------------------------------- shopkeeper
SK = []
S = SK.append
# body / tunic
S('<path d="M 250 400 C 248 330 262 290 300 274 C 322 266 382 266 404 274 C 442 290 456 330 454 400 Z" fill="#6a2a20"/>')
S('<path d="M 404 274 C 442 290 456 330 454 400 L 420 400 C 424 340 416 300 404 274 Z" fill="#000" opacity="0.3"/>')
# leather apron
S('<path d="M 306 300 L 398 300 L 408 400 L 296 400 Z" fill="#5a3a1e"/>')
S('<path d="M 306 300 L 398 300" stroke="#8a6038" stroke-width="2"/>')
S('<path d="M 306 300 L 318 272 M 398 300 L 386 272" stroke="#3a2410" stroke-width="4"/>')
S('<rect x="330" y="330" width="44" height="30" rx="3" fill="#4a2e16" stroke="#2a1808" stroke-width="1.5"/>')
# neck
S('<path d="M 332 246 L 372 246 L 376 280 L 328 280 Z" fill="#b06e44"/>')
# head
S('<ellipse cx="352" cy="206" rx="44" ry="52" fill="url(#skin)"/>')
# ears
S('<ellipse cx="308" cy="212" rx="8" ry="13" fill="#c07a4c"/>')
S('<ellipse cx="396" cy="212" rx="8" ry="13" fill="#b06c40"/>')
# side hair (bald crown)
S('<path d="M 310 200 C 306 176 312 164 318 158 C 314 176 316 190 318 204 Z" fill="#8a8a86"/>')
S('<path d="M 394 200 C 398 176 392 164 386 158 C 390 176 388 190 386 204 Z" fill="#7a7a76"/>')
S('<ellipse cx="340" cy="170" rx="14" ry="8" fill="#fff0d8" opacity="0.35" filter="url(#blur3)"/>')
# brows
S('<path d="M 322 194 C 330 186 342 186 348 192" stroke="#6a6a66" stroke-width="5" fill="none" stroke-linecap="round"/>')
S('<path d="M 358 192 C 364 186 376 186 384 194" stroke="#6a6a66" stroke-width="5" fill="none" stroke-linecap="round"/>')
# eyes
S('<ellipse cx="336" cy="203" rx="6" ry="4" fill="#f4ece0"/>')
S('<ellipse cx="370" cy="203" rx="6" ry="4" fill="#f4ece0"/>')
S('<circle cx="337" cy="203" r="3" fill="#2a1a10"/>')
S('<circle cx="371" cy="203" r="3" fill="#2a1a10"/>')
S('<circle cx="338" cy="202" r="1" fill="#fff"/>')
S('<circle cx="372" cy="202" r="1" fill="#fff"/>')
S('<path d="M 329 199 C 334 197 340 197 343 200" stroke="#7a4428" stroke-width="1.5" fill="none"/>')
S('<path d="M 363 200 C 366 197 372 197 377 199" stroke="#7a4428" stroke-width="1.5" fill="none"/>')
# nose
S('<path d="M 352 204 C 350 216 344 226 346 232 C 350 236 358 236 362 232 C 362 224 356 214 352 204 Z" fill="#c87a4c"/>')
S('<path d="M 346 232 C 350 236 358 236 362 232" stroke="#7a3e20" stroke-width="1.5" fill="none"/>')
# beard + moustache
S('<path d="M 312 222 C 314 262 332 290 352 292 C 372 290 390 262 392 222 C 384 238 372 244 352 244 C 332 244 320 238 312 222 Z" fill="#9a9a94"/>')
S('<path d="M 352 236 C 340 234 326 240 322 250 C 334 246 344 246 352 244 C 360 246 370 246 382 250 C 378 240 364 234 352 236 Z" fill="#b8b8b0"/>')
S('<path d="M 344 254 C 348 258 356 258 360 254" stroke="#5a2a1a" stroke-width="2.5" fill="none"/>')
for (x1, y1, x2, y2) in [(330, 262, 336, 280), (352, 266, 352, 288), (372, 262, 366, 280), (320, 244, 326, 264), (384, 244, 378, 264)]:
    S('<path d="M %d %d L %d %d" stroke="#6a6a66" stroke-width="1.2" opacity="0.7"/>' % (x1, y1, x2, y2))
# sleeves and forearms resting on the counter
S('<path d="M 262 320 C 246 340 240 370 246 398 L 290 398 C 290 372 292 350 296 330 Z" fill="#5a2218"/>')
S('<path d="M 442 320 C 458 340 464 370 458 398 L 414 398 C 414 372 412 350 408 330 Z" fill="#4a1c14"/>')
S('<path d="M 250 388 C 262 380 282 380 296 386 L 296 400 L 248 400 Z" fill="#c07e50"/>')
S('<path d="M 410 386 C 424 380 444 380 456 388 L 458 400 L 410 400 Z" fill="#a86a40"/>')
# lamp light from the upper right on the shopkeeper
S('<path d="M 404 274 C 430 284 444 300 450 320" stroke="#ffb060" stroke-width="2" fill="none" opacity="0.6"/>')
A("\n".join(SK))

# ---------------------------------------------------------------- counter
A('<rect x="0" y="396" width="%d" height="14" fill="url(#countertop)"/>' % W)
A('<rect x="0" y="396" width="%d" height="2" fill="#e0a868"/>' % W)
A('<rect x="0" y="410" width="%d" height="%d" fill="url(#counter)"/>' % (W, H - 410))
for px in range(20, W, 140):
    A('<rect x="%d" y="424" width="112" height="56" rx="3" fill="none" stroke="#1a0e06" stroke-width="3"/>' % px)
    A('<rect x="%d" y="426" width="108" height="2" fill="#8a5a30" opacity="0.4"/>' % (px + 2))
# hands resting on the counter: palm, four finger tips, thumb
def hand(cx, skin, dark, flip):
    g = ['<path d="M %.1f 388 C %.1f 382 %.1f 382 %.1f 388 L %.1f 402 L %.1f 402 Z" fill="%s"/>'
         % (cx - 20, cx - 8, cx + 10, cx + 20, cx + 22, cx - 22, skin)]
    for i in range(4):
        fx = cx - 15 + i * 10
        g.append('<rect x="%.1f" y="396" width="9.5" height="11" rx="4.5" fill="%s"/>' % (fx - 4.75, skin))
        g.append('<path d="M %.1f 398 v 7" stroke="%s" stroke-width="0.8" opacity="0.6"/>' % (fx + 4.9, dark))
    tx = cx + flip * 22
    g.append('<ellipse cx="%.1f" cy="398" rx="5" ry="8" fill="%s" transform="rotate(%d %.1f 398)"/>' % (tx, skin, -flip * 30, tx))
    g.append('<path d="M %.1f 388 C %.1f 384 %.1f 384 %.1f 388" stroke="%s" stroke-width="1" fill="none" opacity="0.6"/>'
             % (cx - 14, cx - 4, cx + 6, cx + 14, dark))
    return g


A("\n".join(hand(272, "#d08c5c", "#7a4020", 1)))
A("\n".join(hand(434, "#b87448", "#6a3418", -1)))

# ---------------------------------------------------------------- wares on the counter
# quiver of arrows (left)
A('<g transform="translate(120 398) rotate(-14)">')
for i, col in enumerate(["#d8d0c0", "#8a2a22", "#d8d0c0", "#c8b070", "#8a2a22", "#d8d0c0"]):
    ax = -18 + i * 7
    top = -150 - (i % 3) * 8
    A('<path d="M %d -60 L %d %d" stroke="#b08850" stroke-width="2.2"/>' % (ax, ax, top + 6))
    A('<path d="M %d %d l -5 22 l 5 -5 l 5 5 z" fill="%s"/>' % (ax, top + 6, col))
    A('<path d="M %d %d v 22" stroke="#000" stroke-width="0.8" opacity="0.4"/>' % (ax, top + 6))
A('<path d="M -28 -100 L 28 -100 L 22 0 L -22 0 Z" fill="url(#quiver)"/>')
A('<path d="M -28 -100 L 28 -100" stroke="#c08a50" stroke-width="3"/>')
A('<path d="M -27 -78 L 27 -78 M -24 -24 L 24 -24" stroke="#2a1406" stroke-width="4"/>')
A('<path d="M -10 -60 l 8 8 l -8 8 l -8 -8 z" fill="#c8a050"/>')
A('<path d="M 26 -96 C 44 -60 40 -20 20 -2" stroke="#3a2010" stroke-width="3" fill="none"/>')
A('</g>')
# loose arrows lying on the counter
for i in range(3):
    y = 404 - i * 3
    A('<path d="M 170 %d L 262 %d" stroke="#b08850" stroke-width="2"/>' % (y, y - 6))
    A('<path d="M 262 %d l 8 -1 l -7 4 z" fill="#9aa4b0"/>' % (y - 6))
    A('<path d="M 170 %d l 12 -4 l -2 4 l 2 4 z" fill="%s"/>' % (y, ["#d8d0c0", "#8a2a22", "#c8b070"][i]))

# oil flasks (right of the shopkeeper)
def flask(cx, base, rad, neck_h):
    g = []
    cy = base - rad
    g.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="4" fill="#000" opacity="0.5" filter="url(#blur1)"/>' % (cx + 4, base, rad * 0.9))
    g.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#c08a30" opacity="0.85"/>' % (cx - rad * 0.28, cy - rad - neck_h, rad * 0.56, neck_h + 4))
    g.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#oil)"/>' % (cx, cy, rad))
    g.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#glass)"/>' % (cx, cy, rad))
    g.append('<path d="M %.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f" stroke="#fff6d8" stroke-width="%.1f" fill="none" opacity="0.8" stroke-linecap="round"/>'
             % (cx - rad * 0.65, cy - rad * 0.1, rad * 0.7, rad * 0.7, cx - rad * 0.1, cy - rad * 0.66, rad * 0.12))
    g.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="2" fill="#8a5a30"/>' % (cx - rad * 0.34, cy - rad - neck_h - 7, rad * 0.68, 9))
    g.append('<path d="M %.1f %.1f h %.1f" stroke="#5a3418" stroke-width="2"/>' % (cx - rad * 0.34, cy - rad - neck_h + 2, rad * 0.68))
    return g


A("\n".join(flask(500, 402, 24, 14)))
A("\n".join(flask(546, 402, 19, 12)))
A("\n".join(flask(476, 404, 15, 10)))

# folded cloaks (far right), stacked: soft rolls of cloth with a fold and a hem
cy = 402
for i, (col, hi, lo) in enumerate([("#2a3a28", "#4e6a46", "#141c12"), ("#4a2420", "#7e4034", "#220e0c"),
                                   ("#2c2c40", "#50506c", "#12121c")]):
    x0, w, h = 576 + (i % 2) * 6, 112 - i * 6, 24
    top = cy - h
    d = ('M %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d C %d %d %d %d %d %d Z'
         % (x0 + 8, cy,
            x0 - 4, cy - 2, x0 - 4, top + 2, x0 + 10, top,
            x0 + w * 0.4, top - 3, x0 + w * 0.7, top + 2, x0 + w - 8, top,
            x0 + w + 4, top + 4, x0 + w + 4, cy - 2, x0 + w - 6, cy,
            x0 + w * 0.6, cy + 2, x0 + w * 0.3, cy - 1, x0 + 8, cy))
    A('<path d="%s" fill="%s"/>' % (d, col))
    A('<path d="M %d %d C %d %d %d %d %d %d" stroke="%s" stroke-width="3" fill="none" stroke-linecap="round" opacity="0.9"/>'
      % (x0 + 10, top + 4, x0 + w * 0.4, top + 1, x0 + w * 0.7, top + 5, x0 + w - 10, top + 3, hi))
    # the fold: a darker crease across, the front hem hanging a little
    A('<path d="M %d %d C %d %d %d %d %d %d" stroke="%s" stroke-width="2" fill="none" opacity="0.8"/>'
      % (x0 + 6, cy - h * 0.45, x0 + w * 0.35, cy - h * 0.4, x0 + w * 0.65, cy - h * 0.5, x0 + w - 4, cy - h * 0.42, lo))
    A('<path d="M %d %d C %d %d %d %d %d %d" stroke="%s" stroke-width="1.2" fill="none" opacity="0.7"/>'
      % (x0 + w * 0.55, cy - 2, x0 + w * 0.6, cy - 8, x0 + w * 0.7, cy - 8, x0 + w * 0.74, cy - 3, lo))
    cy -= h - 3
# a brass clasp on the top cloak
A('<circle cx="628" cy="%d" r="5" fill="#b08a40"/>' % (cy + 12))
A('<circle cx="627" cy="%d" r="1.6" fill="#fff0c0"/>' % (cy + 11))

# ---------------------------------------------------------------- mood overlays
A('<rect width="%d" height="%d" fill="url(#vignette)"/>' % (W, H))
A('<rect width="300" height="200" fill="url(#tlshade)"/>')
A('<rect y="440" width="%d" height="90" fill="url(#bottomfade)"/>' % W)
A('</svg>')

with open(sys.argv[1], "w", encoding="utf-8") as f:
    f.write("\n".join(out) + "\n")
