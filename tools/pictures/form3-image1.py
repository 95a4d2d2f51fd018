#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes form3-image1.svg: a pen-and-wash drawing of a peasant with his hoe,
a priest in his cassock and a landowner in a white suit talking in a field,
with a hacienda, a village church and the Andes behind them.

Run from anywhere: python3 tools/pictures/form3-image1.py
The figures and buildings are written out by hand below; the script only adds
the repetitive strokes (furrows, grass, maize, hatching) from small loops.
"""
import os
import random
import sys

sys.dont_write_bytecode = True   # leave no __pycache__ beside the pictures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import displacement, speckle, svg_open, write_svg  # noqa: E402

W, H = 810, 529
rnd = random.Random(1848)
INK = "#3a2819"


def furrows():
    """Ploughed rows on the left of the field, converging towards the hacienda."""
    out = []
    vx, vy = 120, 300          # where the rows meet, far away
    for i in range(14):
        x0 = -80 + i * 34
        out.append(f'<path d="M{vx + i * 4 - 20},{vy} Q{(vx + x0) / 2 + 10},{(vy + H) / 2 + 20} {x0},{H + 5}" '
                   f'fill="none" stroke="#6b4a2b" stroke-width="{0.6 + i * 0.12:.2f}" opacity="0.55"/>')
        out.append(f'<path d="M{vx + i * 4 - 16},{vy} Q{(vx + x0) / 2 + 22},{(vy + H) / 2 + 20} {x0 + 14},{H + 5}" '
                   f'fill="none" stroke="#c9a56e" stroke-width="{0.5 + i * 0.1:.2f}" opacity="0.5"/>')
    return "\n    ".join(out)


def grass(x0, x1, y0, y1, n, colour="#4f6b2a", scale=1.0):
    """Tufts of grass: little fans of pen strokes."""
    out = []
    for _ in range(n):
        x = rnd.uniform(x0, x1)
        y = rnd.uniform(y0, y1)
        s = scale * (0.5 + (y - 280) / 260)
        blades = []
        for _ in range(rnd.randint(3, 6)):
            dx = rnd.uniform(-6, 6) * s
            h = rnd.uniform(6, 13) * s
            blades.append(f"M{x:.1f},{y:.1f} q{dx * 0.3:.1f},{-h * 0.6:.1f} {dx:.1f},{-h:.1f}")
        out.append(f'<path d="{" ".join(blades)}" fill="none" stroke="{colour}" '
                   f'stroke-width="{0.7 * s + 0.3:.2f}" stroke-linecap="round"/>')
    return "\n    ".join(out)


def maize(x0, x1, y, n):
    """A row of maize plants by the hacienda: stalk, leaves and a tassel."""
    out = []
    for i in range(n):
        x = x0 + (x1 - x0) * i / (n - 1) + rnd.uniform(-2, 2)
        h = rnd.uniform(30, 38)
        yy = y + rnd.uniform(-2, 2)
        leaves = []
        for k in range(4):
            ly = yy - h * (0.25 + 0.18 * k)
            side = 1 if k % 2 else -1
            leaves.append(f"M{x:.1f},{ly:.1f} q{side * 7:.1f},-5 {side * 12:.1f},2")
        out.append(f'<path d="M{x:.1f},{yy:.1f} L{x + 1:.1f},{yy - h:.1f} {" ".join(leaves)} '
                   f'M{x + 1:.1f},{yy - h:.1f} l-2,-5 M{x + 1:.1f},{yy - h:.1f} l2,-5" '
                   f'fill="none" stroke="#56702c" stroke-width="1.1" stroke-linecap="round"/>')
    return "\n    ".join(out)


def hatching():
    """Pen hatching on the shaded flanks of the mountains and short strokes across the field."""
    out = []
    # right-hand flanks of the far peaks (light comes from the left)
    peaks = [(120, 180, 150, 192), (190, 165, 230, 196), (470, 150, 510, 176), (700, 140, 740, 165), (430, 170, 470, 150)]
    for (x0, y0, x1, y1) in peaks[:4]:
        for k in range(1, 9):
            t = k / 9
            xa, ya = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            out.append(f"M{xa:.1f},{ya:.1f} l{-6 - 3 * t:.1f},{22 + 10 * t:.1f}")
    # strokes across the field, denser and longer towards the front
    for _ in range(160):
        x = rnd.uniform(300, 810)
        y = rnd.uniform(300, 470)
        ln = 4 + (y - 300) / 12
        out.append(f"M{x:.1f},{y:.1f} h{ln:.1f}")
    return f'<path d="{" ".join(out)}" stroke-width="0.6"/>'


svg = f'''{svg_open(W, H)}
  <title>Un campesino, un sacerdote y un hacendado conversan en el campo</title>
  <defs>
    <!-- watercolour washes: ragged edges and soft bleeding -->
    <filter id="wash" x="-5%" y="-5%" width="110%" height="110%">{displacement(0.03, 3, 7, 7, blur=0.8)}</filter>
    <filter id="skywash" x="0" y="0" width="100%" height="100%" filterUnits="userSpaceOnUse">
      <feTurbulence type="fractalNoise" baseFrequency="0.006 0.018" numOctaves="3" seed="3" result="n"/>
      <feColorMatrix in="n" type="matrix"
        values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  1.2 0 0 0 -0.5" result="streaks"/>
      <feComposite in="streaks" in2="SourceGraphic" operator="in" result="s"/>
      <feBlend in="SourceGraphic" in2="s" mode="screen"/>
    </filter>
    <filter id="softwash" x="-10%" y="-10%" width="120%" height="120%">{displacement(0.02, 2, 11, 14, blur=3)}</filter>
    <!-- figure washes: only a slight wobble, so that the faces keep their shape -->
    <filter id="figwash" x="-5%" y="-5%" width="110%" height="110%">{displacement(0.06, 2, 4, 2.5, blur=0.35)}</filter>
    <!-- pen line: a small tremor -->
    <filter id="pen" x="-5%" y="-5%" width="110%" height="110%">{displacement(0.09, 2, 2, 1.6)}</filter>
    <!-- paper: fine grain and faint blotches -->
    <filter id="grain" x="0" y="0" width="100%" height="100%">
{speckle(0.75, 2, 5, "0 0 0 0 0.42  0 0 0 0 0.33  0 0 0 0 0.2  0 0 0 -0.7 0.42")}
    </filter>
    <filter id="blotch" x="0" y="0" width="100%" height="100%">
{speckle(0.006, 3, 9, "0 0 0 0 0.6  0 0 0 0 0.45  0 0 0 0 0.25  0 0 0 -1.2 0.7")}
    </filter>
    <filter id="paperize" x="0" y="0" width="100%" height="100%">
      <feTurbulence type="fractalNoise" baseFrequency="0.012" numOctaves="4" seed="21" result="big"/>
      <feColorMatrix in="big" type="matrix"
        values="0.6 0 0 0 0.62  0.6 0 0 0 0.61  0.55 0 0 0 0.62  0 0 0 0 1" result="mottle"/>
      <feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="2" seed="8" result="fine"/>
      <feColorMatrix in="fine" type="matrix"
        values="0.3 0 0 0 0.8  0.3 0 0 0 0.79  0.3 0 0 0 0.77  0 0 0 0 1" result="tooth"/>
      <feBlend in="SourceGraphic" in2="mottle" mode="multiply" result="a"/>
      <feBlend in="a" in2="tooth" mode="multiply" result="b"/>
      <feComponentTransfer in="b">
        <feFuncR type="linear" slope="1.12"/><feFuncG type="linear" slope="1.14"/><feFuncB type="linear" slope="1.16"/>
      </feComponentTransfer>
    </filter>
    <filter id="blur2"><feGaussianBlur stdDeviation="2"/></filter>
    <filter id="blur6" x="-20%" y="-50%" width="140%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>

    <pattern id="hatch" width="3.2" height="3.2" patternUnits="userSpaceOnUse" patternTransform="rotate(38)">
      <line x1="0" y1="0" x2="0" y2="3.2" stroke="{INK}" stroke-width="0.7"/>
    </pattern>
    <pattern id="hatchWide" width="5" height="5" patternUnits="userSpaceOnUse" patternTransform="rotate(-25)">
      <line x1="0" y1="0" x2="0" y2="5" stroke="{INK}" stroke-width="0.6"/>
    </pattern>
    <pattern id="straw" width="4" height="3" patternUnits="userSpaceOnUse">
      <path d="M0,1.5 h4" stroke="#a4813f" stroke-width="0.5"/>
    </pattern>

    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#7fa4c6"/>
      <stop offset="0.55" stop-color="#b7cad6"/>
      <stop offset="1" stop-color="#efe4c8"/>
    </linearGradient>
    <linearGradient id="field" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#a9b567"/>
      <stop offset="0.45" stop-color="#b9a35f"/>
      <stop offset="1" stop-color="#9c7a45"/>
    </linearGradient>
    <linearGradient id="cassock" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#4c4753"/>
      <stop offset="0.35" stop-color="#2a2730"/>
      <stop offset="1" stop-color="#141218"/>
    </linearGradient>
    <linearGradient id="suit" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#fbf8ef"/>
      <stop offset="0.55" stop-color="#ece6d6"/>
      <stop offset="1" stop-color="#cbc2ac"/>
    </linearGradient>
    <linearGradient id="shirt" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#f6f0e0"/>
      <stop offset="0.6" stop-color="#e6dcc5"/>
      <stop offset="1" stop-color="#c4b79b"/>
    </linearGradient>
    <radialGradient id="sun" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#fff8dc" stop-opacity="0.9"/>
      <stop offset="1" stop-color="#fff8dc" stop-opacity="0"/>
    </radialGradient>
  </defs>

  <g id="picture" filter="url(#paperize)">
  <!-- paper -->
  <rect id="paper" width="{W}" height="{H}" fill="#f2e8d2"/>

  <!-- sky and clouds -->
  <g id="sky" filter="url(#skywash)">
    <rect x="-30" y="-30" width="{W + 60}" height="310" fill="url(#sky)" opacity="0.85"/>
    <circle cx="110" cy="70" r="120" fill="url(#sun)"/>
  </g>
  <g id="clouds" filter="url(#softwash)" fill="#fbf7ee" opacity="0.9">
    <ellipse cx="250" cy="70" rx="90" ry="22"/>
    <ellipse cx="300" cy="55" rx="50" ry="24"/>
    <ellipse cx="210" cy="60" rx="40" ry="18"/>
    <ellipse cx="610" cy="95" rx="110" ry="20"/>
    <ellipse cx="650" cy="80" rx="55" ry="22"/>
    <ellipse cx="560" cy="85" rx="40" ry="15"/>
    <ellipse cx="760" cy="40" rx="70" ry="14"/>
  </g>
  <g id="cloud-shadows" filter="url(#softwash)" fill="#9aa9b9" opacity="0.35">
    <ellipse cx="255" cy="84" rx="80" ry="8"/>
    <ellipse cx="615" cy="108" rx="95" ry="7"/>
  </g>

  <!-- the Andes: a far blue range and nearer green hills -->
  <g id="mountains" filter="url(#wash)">
    <path d="M-10,250 L40,214 70,222 120,180 150,192 190,165 230,196 270,186 330,218 380,200 430,170 470,150 510,176
             560,160 600,190 650,172 700,140 740,165 790,150 820,170 820,280 -10,280 Z" fill="#8ea0b4" opacity="0.75"/>
    <path d="M470,150 l-14,18 8,-3 6,8 6,-12 8,6 z M700,140 l-16,17 9,-2 7,7 6,-10 10,5 z" fill="#eef1f3" opacity="0.8"/>
    <path d="M-10,262 Q60,226 130,240 T260,236 Q330,222 400,242 T540,232 Q620,214 700,232 T820,224 L820,300 -10,300 Z"
          fill="#7f9a6a" opacity="0.85"/>
    <path d="M-10,282 Q90,256 190,268 T390,268 Q470,256 560,270 T820,260 L820,310 -10,310 Z" fill="#93a964" opacity="0.9"/>
  </g>
  <g id="mountain-lines" filter="url(#pen)" fill="none" stroke="{INK}" stroke-width="0.6" opacity="0.45">
    <path d="M40,214 70,222 120,180 150,192 190,165 230,196 270,186 330,218 380,200 430,170 470,150 510,176 560,160 600,190 650,172 700,140 740,165 790,150"/>
    <path d="M130,240 Q195,231 260,236 M400,242 Q470,228 540,232 M700,232 Q760,224 820,224"/>
  </g>

  <!-- field -->
  <g id="field" filter="url(#wash)">
    <path d="M-10,290 Q200,270 420,282 T820,276 L820,540 -10,540 Z" fill="url(#field)" opacity="0.85"/>
    <path d="M-10,300 Q100,290 200,298 L40,540 -10,540 Z" fill="#8d6a3f" opacity="0.45"/>
    <path d="M430,300 Q600,290 820,296 L820,380 Q620,360 430,330 Z" fill="#8fa153" opacity="0.55"/>
  </g>
  <g id="furrows" filter="url(#pen)">
    {furrows()}
  </g>


  <g id="landscape-pen" filter="url(#pen)" fill="none" stroke="{INK}" stroke-linecap="round" opacity="0.5">
    {hatching()}
    <path d="M40,272 L40,250 160,250 160,272 M34,251 L56,236 146,236 166,251 Z" stroke-width="0.8"/>
    <path d="M676,250 L676,226 722,226 M672,227 L699,210 726,227 M722,250 V204 H738 V250 M719,205 L730,186 741,205"
          stroke-width="0.8"/>
    <path d="M640,254 v-10 h26 v10 M752,256 v-9 h22 v9" stroke-width="0.6"/>
    <path d="M-10,290 Q200,270 420,282 T820,276" stroke-width="0.7"/>
  </g>
  <!-- hacienda on the left: whitewashed walls, tile roof, a corridor -->
  <g id="hacienda" filter="url(#figwash)">
    <path d="M40,272 L40,250 160,250 160,272 Z" fill="#f7f1e3"/>
    <path d="M34,251 L56,236 146,236 166,251 Z" fill="#b5573a"/>
    <path d="M56,236 146,236 166,251 M60,244 h96" fill="none" stroke="#7d3522" stroke-width="0.7"/>
    <rect x="52" y="256" width="7" height="12" fill="#6d4a2e"/>
    <rect x="80" y="256" width="9" height="16" fill="#6d4a2e"/>
    <rect x="110" y="256" width="7" height="12" fill="#6d4a2e"/>
    <rect x="136" y="256" width="7" height="12" fill="#6d4a2e"/>
    <path d="M42,252 v20 M70,252 v20 M100,252 v20 M126,252 v20 M156,252 v20" stroke="#9b8a70" stroke-width="1.2"/>
    <path d="M40,272 h120" stroke="#b9ab90" stroke-width="2"/>
  </g>
  <g id="maize" filter="url(#pen)">
    {maize(-4, 34, 286, 5)}
    {maize(168, 205, 290, 5)}
  </g>

  <!-- church on the hill to the right: white walls and a bell tower -->
  <g id="church" filter="url(#figwash)">
    <path d="M676,250 L676,226 722,226 722,250 Z" fill="#f7f1e3"/>
    <path d="M672,227 L699,210 726,227 Z" fill="#b5573a"/>
    <rect x="722" y="204" width="16" height="46" fill="#efe7d4"/>
    <path d="M719,205 L730,186 741,205 Z" fill="#b5573a"/>
    <path d="M730,186 v-8 M726,181 h8" stroke="{INK}" stroke-width="1"/>
    <path d="M727,212 a3,4 0 0 1 6,0 v6 h-6 z" fill="#5a4030"/>
    <path d="M694,250 v-12 a5,5 0 0 1 10,0 v12 z" fill="#6d4a2e"/>
    <path d="M738,250 v-46" stroke="#b8a98c" stroke-width="2"/>
  </g>
  <g id="village" filter="url(#figwash)">
    <path d="M640,254 v-10 h26 v10 z M752,256 v-9 h22 v9 z" fill="#f4eddc"/>
    <path d="M637,245 l16,-8 16,8 z M749,248 l13,-7 14,7 z" fill="#b5573a"/>
  </g>

  <!-- trees: a wax palm, a round guásimo and some bushes -->
  <g id="trees" filter="url(#wash)">
    <path d="M330,272 C328,230 334,200 331,160" fill="none" stroke="#8b8172" stroke-width="3"/>
    <path d="M331,160 q-22,-4 -34,10 M331,160 q-18,-14 -32,-12 M331,160 q-2,-18 -12,-26 M331,160 q10,-18 26,-20
             M331,160 q22,-6 34,8 M331,160 q16,6 26,20 M331,160 q-14,8 -22,22" fill="none" stroke="#4f6b33" stroke-width="3.2"
          stroke-linecap="round"/>
    <path d="M360,270 C360,250 362,236 361,210" fill="none" stroke="#8b8172" stroke-width="2.4"/>
    <path d="M361,210 q-18,-2 -26,8 M361,210 q-12,-12 -24,-10 M361,210 q4,-16 16,-18 M361,210 q16,-2 24,8 M361,210 q10,8 16,18"
          fill="none" stroke="#56733a" stroke-width="2.6" stroke-linecap="round"/>
    <ellipse cx="520" cy="258" rx="34" ry="22" fill="#5f7d3b"/>
    <ellipse cx="506" cy="252" rx="18" ry="14" fill="#7b9850"/>
    <path d="M520,280 v-12" stroke="#5b4330" stroke-width="4"/>
    <ellipse cx="600" cy="272" rx="20" ry="10" fill="#6b8743"/>
    <ellipse cx="232" cy="280" rx="16" ry="7" fill="#6b8743"/>
    <ellipse cx="790" cy="268" rx="30" ry="14" fill="#58763a"/>
  </g>
  <g id="tree-lines" filter="url(#pen)" fill="none" stroke="{INK}" stroke-width="0.6" opacity="0.6">
    <path d="M488,262 q-4,-20 16,-26 q10,-12 28,-4 q18,2 20,22 q2,14 -12,20"/>
    <path d="M505,266 l5,4 M520,270 l4,4 M535,264 l4,5"/>
  </g>

  <!-- a low stone wall and a path -->
  <g id="path" filter="url(#wash)">
    <path d="M600,290 Q640,330 700,380 T820,470 L820,430 Q760,380 690,330 T620,290 Z" fill="#d7c194" opacity="0.8"/>
  </g>
  <g id="wall" filter="url(#pen)">
    <path d="M412,300 q40,-6 80,-4 q30,2 60,-2" fill="none" stroke="#8c7a62" stroke-width="5" stroke-linecap="round"/>
    <path d="M420,298 v-3 M440,296 v-3 M460,295 v-3 M480,295 v-3 M500,296 v-3 M520,296 v-3 M540,295 v-3"
          stroke="{INK}" stroke-width="0.6"/>
  </g>

  <!-- grass on the field -->
  <g id="grass-far" opacity="0.7">
    {grass(380, 820, 300, 360, 60, "#5f7a32", 0.7)}
    {grass(300, 820, 380, 470, 70, "#5c7630", 0.85)}
  </g>

  <!-- shadows of the three men on the ground, cast to the right -->
  <g id="cast-shadows" filter="url(#blur6)" fill="#4a3a22" opacity="0.35">
    <ellipse cx="272" cy="488" rx="58" ry="8"/>
    <ellipse cx="452" cy="484" rx="62" ry="8"/>
    <ellipse cx="625" cy="484" rx="58" ry="8"/>
  </g>

  <!-- ============ the peasant, barefoot, resting on his hoe, facing right ============ -->
  <g id="peasant">
    <g id="peasant-wash" filter="url(#figwash)">
      <!-- hoe handle behind the near hand, iron blade on the ground -->
      <path d="M266,262 L290,470" stroke="#8a6239" stroke-width="5" stroke-linecap="round"/>
      <path d="M268,262 L292,470" stroke="#b08456" stroke-width="1.5"/>
      <path d="M283,468 L312,466 318,484 282,487 Z" fill="#6e6b66"/>
      <path d="M283,468 L312,466 314,472 284,474 Z" fill="#a3a09a"/>
      <!-- legs: cotton trousers rolled to mid-calf -->
      <path d="M207,336 L203,404 204,432 226,433 229,398 235,360 241,398 244,432 266,430 262,396 262,336 Z" fill="#dcd6c6"/>
      <path d="M241,360 L244,432 266,430 262,396 262,336 Z" fill="#bdb39d"/>
      <path d="M203,428 L226,430 227,438 203,437 Z M244,428 L266,426 267,434 245,436 Z" fill="#cfc6b0"/>
      <!-- bare calves and feet -->
      <path d="M207,437 L208,470 205,480 206,486 232,487 230,480 222,473 224,437 Z" fill="#9c6640"/>
      <path d="M247,435 L249,470 247,480 248,487 276,487 272,479 263,472 264,434 Z" fill="#a86e46"/>
      <path d="M216,440 L222,472 230,480 232,487 222,487 218,470 Z M256,438 L262,472 272,480 276,487 266,487 258,470 Z"
            fill="#7d4f30" opacity="0.7"/>
      <!-- shirt of undyed cotton, loose over the trousers, sleeves rolled up -->
      <path d="M214,252 Q232,246 252,250 L266,256 Q273,262 274,280 L270,296 262,296 263,340 Q236,348 205,340
               L207,300 200,298 Q198,270 204,258 Z" fill="url(#shirt)"/>
      <path d="M246,262 Q252,300 244,344 Q254,344 263,340 L262,296 270,296 274,280 Q272,262 264,256 Z"
            fill="#c6b99c" opacity="0.8"/>
      <!-- red kerchief at the neck -->
      <path d="M224,248 Q236,256 250,248 L246,258 Q236,266 228,258 Z" fill="#b23a2a"/>
      <!-- bare forearms and hands on the handle -->
      <path d="M204,296 L208,300 Q226,300 256,292 L268,286 266,278 L252,282 Q228,288 212,290 Z" fill="#9a6440"/>
      <path d="M262,300 L270,298 Q258,306 250,310 L262,318 272,312 Z" fill="#8f5b3a"/>
      <ellipse cx="269" cy="284" rx="7" ry="6" fill="#a46c45"/>
      <ellipse cx="271" cy="306" rx="6.5" ry="6" fill="#9a6440"/>
      <!-- neck, head and face -->
      <path d="M230,236 L230,250 Q238,254 246,250 L246,236 Z" fill="#8f5b39"/>
      <path d="M224,222 Q222,200 238,198 Q256,198 257,216 L258,222 263,229 257,231 Q257,244 245,245 Q232,246 227,236 Z"
            fill="#a86e46"/>
      <path d="M224,222 Q222,206 232,200 Q226,214 230,236 Q226,232 224,222 Z" fill="#7d4f30" opacity="0.8"/>
      <ellipse cx="228" cy="224" rx="3.5" ry="5" fill="#93603d"/>
      <!-- black hair under the hat -->
      <path d="M222,220 Q220,204 236,202 L232,212 Q226,214 225,224 Z" fill="#231b16"/>
      <!-- straw hat: wide brim and round crown -->
      <ellipse cx="240" cy="206" rx="40" ry="8.5" fill="#d8b66a"/>
      <path d="M222,206 Q220,186 240,183 Q259,184 258,206 Z" fill="#e3c47c"/>
      <path d="M222,203 Q240,208 258,203 L258,198 Q240,203 222,198 Z" fill="#6b4425"/>
      <path d="M240,183 Q259,184 258,206 L248,206 Q252,192 240,183 Z" fill="#b4924f" opacity="0.8"/>
      <ellipse cx="240" cy="209" rx="30" ry="4" fill="#6b4a2a" opacity="0.35"/>
      <!-- a folded ruana over the left shoulder -->
      <path d="M228,251 Q214,248 205,256 Q198,268 198,300 L196,346 Q206,350 214,346 Q220,350 226,344
               L224,300 Q224,272 228,251 Z" fill="#7e3f27"/>
      <path d="M214,258 Q210,300 212,346 M221,262 Q218,300 220,346" fill="none" stroke="#5e2c1a" stroke-width="1.6"/>
      <path d="M197,330 Q212,333 225,329 M197,336 Q212,339 225,335" fill="none" stroke="#d9b26a" stroke-width="1.5"/>
      <path d="M197,323 Q212,326 225,322" fill="none" stroke="#2f4a6b" stroke-width="1.5"/>
    </g>
    <g id="peasant-shading" opacity="0.45">
      <path d="M246,262 Q252,300 244,344 Q254,344 263,340 L262,296 270,296 274,280 Q272,262 264,256 Z" fill="url(#hatch)"/>
      <path d="M241,360 L244,432 266,430 262,396 262,336 Z" fill="url(#hatch)"/>
    </g>
    <g id="peasant-ink" filter="url(#pen)" fill="none" stroke="{INK}" stroke-width="1.3" stroke-linecap="round" stroke-linejoin="round">
      <path d="M266,262 L292,468"/>
      <path d="M283,468 L312,466 318,484 282,487 Z"/>
      <path d="M207,336 L203,404 204,432 M226,433 L229,398 235,360 241,398 244,432 M266,430 L262,396 262,340"/>
      <path d="M203,428 L226,430 M244,428 L266,426 M203,437 L226,438 M245,436 L267,434"/>
      <path d="M207,437 L208,470 205,480 206,486 232,487 230,480 222,473 224,437"/>
      <path d="M247,435 L249,470 247,480 248,487 276,487 272,479 263,472 264,434"/>
      <path d="M212,487 v-3 M218,487 v-2 M254,487 v-3 M261,487 v-2" stroke-width="0.7"/>
      <path d="M214,252 Q232,246 252,250 L266,256 Q273,262 274,280 M262,296 L263,340 Q236,348 205,340 L207,300"/>
      <path d="M228,300 q4,18 0,40 M244,292 q6,22 2,50" stroke-width="0.6"/>
      <path d="M224,248 Q236,256 250,248 L246,258 Q236,266 228,258 Z" stroke-width="0.9"/>
      <path d="M204,296 L208,300 Q226,300 256,292 L264,289 M262,318 L272,312"/>
      <path d="M263,280 q6,-4 12,0 q2,6 -2,10 q-6,2 -10,-2 M265,301 q6,-3 12,1 q1,6 -3,9 q-6,2 -9,-2" stroke-width="1"/>
      <path d="M230,240 L230,250 M246,244 L246,250"/>
      <path d="M224,222 Q222,212 224,206 M257,212 L258,222 263,229 257,231 Q257,244 245,245 Q232,246 227,236"/>
      <path d="M226,220 q4,2 3,8 q-2,3 -4,0" stroke-width="0.8"/>
      <path d="M248,217 q3,-1.5 6,0" stroke-width="1"/>
      <path d="M246,212 q5,-2 10,1" stroke-width="1.2"/>
      <circle cx="251" cy="219.5" r="1.2" fill="{INK}" stroke="none"/>
      <path d="M250,236 q4,1 7,-1" stroke-width="0.9"/>
      <path d="M246,232 q5,-2 10,0" stroke-width="0.7"/>
      <ellipse cx="240" cy="206" rx="40" ry="8.5"/>
      <path d="M222,206 Q220,186 240,183 Q259,184 258,206"/>
      <path d="M222,203 Q240,208 258,203 M222,198 Q240,203 258,198" stroke-width="0.8"/>
      <path d="M228,251 Q214,248 205,256 Q198,268 198,300 L196,346 Q206,350 214,346 Q220,350 226,344 L224,300 Q224,272 228,251"
            stroke-width="1"/>
      <path d="M198,347 v4 M202,348 v4 M206,349 v4 M210,348 v4 M214,347 v4 M218,348 v4 M222,347 v4" stroke-width="0.7"/>
    </g>
    <rect x="218" y="183" width="44" height="20" fill="url(#straw)" opacity="0.4"/>
  </g>

  <!-- ============ the priest, in a black cassock, pointing up as he speaks ============ -->
  <g id="priest">
    <g id="priest-wash" filter="url(#figwash)">
      <!-- cassock from the shoulders to the ankles -->
      <path d="M394,256 Q420,248 448,256 L456,290 458,330 Q462,400 470,478 Q420,486 372,478 Q380,400 384,330 L388,290 Z"
            fill="url(#cassock)"/>
      <!-- shoes -->
      <path d="M386,476 Q384,488 398,488 L414,488 Q414,480 410,476 Z M430,476 L428,488 448,488 Q458,486 452,476 Z" fill="#17141a"/>
      <!-- sash at the waist -->
      <path d="M386,330 Q421,338 458,330 L458,340 Q421,348 386,340 Z" fill="#0f0d12"/>
      <path d="M446,340 L450,392 458,390 454,338 Z" fill="#0f0d12"/>
      <!-- right arm raised, index finger up -->
      <path d="M398,262 L376,294 L368,264" fill="none" stroke="#0c0a0e" stroke-width="17" stroke-linejoin="round" stroke-linecap="round"/>
      <path d="M398,262 L376,294 L368,264" fill="none" stroke="#2f2b35" stroke-width="14.5" stroke-linejoin="round" stroke-linecap="round"/>
      <path d="M360,262 L375,262 375,257 360,257 Z" fill="#f4efe4"/>
      <g id="priest-hand" transform="translate(367.5,257)">
        <path d="M-6,0 L-7,-10 Q-7,-14 -5,-14 L-5,-27 Q-3,-31 -1,-27 L-1,-14 Q5,-15 6,-10 L6,-2 Q5,2 0,2 Z"
              fill="#dcae8c" stroke="#3a2819" stroke-width="0.9"/>
        <path d="M-7,-10 q3,0 5,1 M-7,-6 q3,0 5,1 M-6,-2 q3,0 5,1 M-1,-12 q4,2 5,6" fill="none" stroke="#3a2819" stroke-width="0.6"/>
      </g>
      <!-- left arm bent, holding a breviary at the waist -->
      <path d="M448,258 Q462,266 462,296 L460,320 Q452,328 440,324 L432,316 446,306 448,284 Z" fill="#1a181e"/>
      <path d="M420,312 L446,308 450,326 424,330 Z" fill="#2a1d14"/>
      <path d="M421,314 L445,310 446,313 422,317 Z" fill="#b32c22"/>
      <path d="M430,322 Q432,314 440,316 Q446,320 442,328 Q436,330 430,322 Z" fill="#d6a684"/>
      <!-- white collar and small crucifix -->
      <path d="M406,248 Q420,254 434,248 L434,254 Q420,260 406,254 Z" fill="#f7f3ea"/>
      <path d="M412,256 Q420,274 428,256" fill="none" stroke="#b59a4a" stroke-width="0.8"/>
      <path d="M420,274 v12 M416,278 h8" stroke="#d7b85a" stroke-width="2"/>
      <!-- head -->
      <path d="M408,240 L408,250 Q420,254 432,250 L432,240 Z" fill="#c89576"/>
      <path d="M404,218 Q402,200 420,197 Q438,198 437,218 Q438,238 427,244 Q418,248 410,242 Q403,236 404,224 L398,232 401,222 Z"
            fill="#e0b393"/>
      <path d="M430,200 Q440,206 437,222 Q438,238 427,244 Q434,226 430,200 Z" fill="#c28d6c" opacity="0.8"/>
      <ellipse cx="435" cy="222" rx="3.5" ry="5" fill="#d1a283"/>
      <!-- grey hair at the temples -->
      <path d="M433,210 Q438,214 437,224 L434,224 Q434,216 430,212 Z M405,212 Q403,218 405,224 L407,218 Z" fill="#8f8a86"/>
      <!-- wide black hat -->
      <ellipse cx="420" cy="204" rx="42" ry="8" fill="#141218"/>
      <path d="M404,204 Q404,186 420,185 Q436,186 436,204 Z" fill="#242129"/>
      <path d="M406,196 Q412,190 418,190" stroke="#5a5562" stroke-width="1.5" fill="none"/>
      <ellipse cx="420" cy="207" rx="30" ry="4" fill="#3c2a20" opacity="0.4"/>
    </g>
    <g id="priest-shading" opacity="0.35">
      <path d="M434,262 L448,256 456,290 458,330 Q462,400 470,478 Q450,482 440,482 Q440,400 436,330 Z" fill="url(#hatch)"/>
    </g>
    <g id="priest-highlights" filter="url(#figwash)" fill="none" stroke="#6a6472" stroke-width="1.4" opacity="0.8">
      <path d="M392,300 Q390,380 382,470"/>
      <path d="M404,350 Q402,410 398,474" stroke-width="0.9"/>
    </g>
    <g id="priest-ink" filter="url(#pen)" fill="none" stroke="#0c0a0e" stroke-width="1.3" stroke-linecap="round" stroke-linejoin="round">
      <path d="M394,256 Q420,248 448,256 L456,290 458,330 Q462,400 470,478 Q420,486 372,478 Q380,400 384,330 L388,290"/>
      <path d="M420,262 V478" stroke="#4e4956" stroke-width="0.8"/>
      <path d="M404,218 Q402,200 420,197 M437,218 Q438,238 427,244 Q418,248 410,242 Q403,236 404,224 L398,232 401,222" stroke="{INK}"/>
      <path d="M408,216 q4,-2 8,0 M424,216 q4,-2 7,0" stroke="{INK}" stroke-width="1"/>
      <path d="M407,211 q5,-2 10,0 M423,211 q5,-2 9,1" stroke="#6b625c" stroke-width="1.1"/>
      <circle cx="412" cy="219.5" r="1.2" fill="{INK}" stroke="none"/>
      <circle cx="427" cy="219.5" r="1.2" fill="{INK}" stroke="none"/>
      <path d="M409,236 q5,2 10,0" stroke="{INK}" stroke-width="0.9"/>
      <path d="M432,220 q4,1 3,6 q-2,2 -3,0" stroke="{INK}" stroke-width="0.8"/>
      <path d="M420,312 L446,308 450,326 424,330 Z" stroke-width="1"/>
      <ellipse cx="420" cy="204" rx="42" ry="8"/>
      <path d="M404,204 Q404,186 420,185 Q436,186 436,204"/>
    </g>
    <g id="priest-buttons" fill="#5d5866">
      <circle cx="420" cy="268" r="1.2"/><circle cx="420" cy="280" r="1.2"/><circle cx="420" cy="292" r="1.2"/>
      <circle cx="420" cy="304" r="1.2"/><circle cx="420" cy="352" r="1.2"/><circle cx="420" cy="366" r="1.2"/>
      <circle cx="420" cy="380" r="1.2"/><circle cx="420" cy="394" r="1.2"/><circle cx="420" cy="408" r="1.2"/>
    </g>
  </g>

  <!-- ============ the landowner, white linen suit and hat, facing left ============ -->
  <g id="landowner">
    <g id="landowner-wash" filter="url(#figwash)">
      <!-- cane -->
      <path d="M644,330 L652,480" stroke="#5a3a20" stroke-width="3" stroke-linecap="round"/>
      <path d="M636,330 Q640,322 646,328" fill="none" stroke="#5a3a20" stroke-width="3.5" stroke-linecap="round"/>
      <!-- trousers and boots -->
      <path d="M566,340 L562,410 566,470 586,470 590,400 594,372 598,400 602,470 622,470 622,410 618,340 Z" fill="url(#suit)"/>
      <path d="M598,372 L602,470 622,470 622,410 618,340 Z" fill="#d0c8b3"/>
      <path d="M564,468 L588,468 588,486 Q574,488 556,486 Q556,478 564,476 Z M600,468 L622,468 626,484 Q610,488 596,486 Z"
            fill="#4a2e1c"/>
      <!-- jacket with lapels, white waistcoat -->
      <path d="M568,258 Q592,248 616,256 Q628,262 630,282 L632,340 Q626,356 604,356 L592,350 Q572,356 560,346 L560,290
               Q560,266 568,258 Z" fill="url(#suit)"/>
      <path d="M604,260 Q628,262 630,282 L632,340 Q626,356 604,356 Q614,320 604,260 Z" fill="#cfc6b0" opacity="0.8"/>
      <path d="M582,254 L592,300 602,254 Z" fill="#faf6ec"/>
      <path d="M584,252 L592,266 600,252 Z" fill="#ffffff"/>
      <path d="M588,258 L592,262 596,258 L592,255 Z M586,258 l-6,-3 0,6 z M598,258 l6,-3 0,6 z" fill="#1b1716"/>
      <path d="M580,254 L590,300 586,302 574,262 Z M604,254 L594,300 598,302 610,262 Z" fill="#e7e0cf"/>
      <circle cx="592" cy="306" r="1.6" fill="#8a7f68"/><circle cx="592" cy="320" r="1.6" fill="#8a7f68"/>
      <circle cx="592" cy="334" r="1.6" fill="#8a7f68"/>
      <!-- watch chain -->
      <path d="M586,312 Q592,322 600,312" fill="none" stroke="#c9a23e" stroke-width="1.2"/>
      <!-- left arm reaching out in conversation, palm up -->
      <path d="M566,262 Q552,268 548,292 L540,310 Q534,318 542,322 L556,308 564,290 Z" fill="#eee8d9"/>
      <path d="M536,308 L544,322 548,316 540,304 Z" fill="#fbf9f3"/>
      <path d="M538,310 Q526,312 520,308 Q516,304 522,302 L532,302 Q536,300 540,304 Z" fill="#e8b995"/>
      <!-- right arm down to the cane -->
      <path d="M620,262 Q634,270 634,300 L636,324 628,330 624,300 Z" fill="#d9d1bd"/>
      <ellipse cx="636" cy="330" rx="6" ry="5.5" fill="#e0b08e"/>
      <!-- head -->
      <path d="M582,238 L582,252 Q592,256 602,252 L602,238 Z" fill="#d4a282"/>
      <path d="M601,220 Q603,200 586,197 Q568,198 567,216 L566,222 561,229 567,231 Q568,243 579,246 Q592,248 597,238 Z"
            fill="#eabf9c"/>
      <path d="M601,220 Q602,206 592,200 Q598,214 594,236 Q599,232 601,220 Z" fill="#c8957a" opacity="0.8"/>
      <ellipse cx="597" cy="223" rx="3.5" ry="5" fill="#dcaa8a"/>
      <!-- dark hair, sideburns and moustache -->
      <path d="M600,214 Q603,204 592,200 L592,214 Q596,218 596,228 L600,228 Z" fill="#3b2618"/>
      <path d="M566,232 Q572,229 578,233 Q572,236 566,234 Z" fill="#3b2618"/>
      <!-- white hat with a black band -->
      <ellipse cx="584" cy="205" rx="38" ry="8" fill="#f3ecd9" transform="rotate(-4 584 205)"/>
      <path d="M568,205 Q566,184 584,181 Q602,182 600,203 Z" fill="#f8f3e6"/>
      <path d="M572,188 Q584,192 598,188" fill="none" stroke="#c7bda5" stroke-width="1.2"/>
      <path d="M568,203 Q584,206 600,201 L600,196 Q584,200 568,198 Z" fill="#1b1716"/>
      <path d="M590,183 Q602,186 600,203 L592,204 Q596,192 590,183 Z" fill="#d7cdb5" opacity="0.8"/>
      <ellipse cx="584" cy="208" rx="26" ry="3.5" fill="#5a4030" opacity="0.35"/>
    </g>
    <g id="landowner-shading" opacity="0.3">
      <path d="M604,260 Q628,262 630,282 L632,340 Q626,356 604,356 Q614,320 604,260 Z" fill="url(#hatch)"/>
      <path d="M598,372 L602,470 622,470 622,410 618,340 Z" fill="url(#hatch)"/>
    </g>
    <g id="landowner-ink" filter="url(#pen)" fill="none" stroke="{INK}" stroke-width="1.2" stroke-linecap="round" stroke-linejoin="round">
      <path d="M566,340 L562,410 566,470 M586,470 L590,400 594,372 598,400 602,470 M622,470 L622,410 618,352"/>
      <path d="M564,468 L588,468 588,486 Q574,488 556,486 Q556,478 564,476 M600,468 L622,468 626,484 Q610,488 596,486 Z"/>
      <path d="M568,258 Q592,248 616,256 Q628,262 630,282 L632,340 Q626,356 604,356 L592,350 Q572,356 560,346 L560,290 Q560,266 568,258"/>
      <path d="M580,254 L590,300 M604,254 L594,300 M592,300 V350" stroke-width="0.9"/>
      <path d="M566,322 h16 M604,322 h18 M566,322 v3 M622,322 v3" stroke-width="0.8"/>
      <path d="M578,392 Q578,430 576,468 M610,390 Q611,430 612,468" stroke-width="0.6" opacity="0.7"/>
      <path d="M567,212 q4,-2 8,0 M584,212 q4,-2 8,0" stroke-width="1.1"/>
      <path d="M566,262 Q552,268 548,292 L540,310 M556,308 L564,290"/>
      <path d="M538,310 Q526,312 520,308 Q516,304 522,302 L532,302 Q536,300 540,304" stroke-width="1"/>
      <path d="M620,262 Q634,270 634,300 L636,324"/>
      <path d="M601,220 Q603,200 586,197 M567,216 L566,222 561,229 567,231 Q568,243 579,246 Q592,248 597,238"/>
      <path d="M574,216 q-3,-1.5 -6,0 M586,216 q3,-1.5 6,0" stroke-width="1"/>
      <circle cx="572" cy="219.5" r="1.2" fill="{INK}" stroke="none"/>
      <circle cx="585" cy="219.5" r="1.1" fill="{INK}" stroke="none"/>
      <path d="M569,239 q4,1 7,-1" stroke-width="0.9"/>
      <path d="M595,221 q4,1 3,6 q-2,2 -3,0" stroke-width="0.8"/>
      <ellipse cx="584" cy="205" rx="38" ry="8" transform="rotate(-4 584 205)"/>
      <path d="M568,205 Q566,184 584,181 Q602,182 600,203"/>
    </g>
  </g>

  <!-- foreground: grass, stones and flowers -->
  <g id="grass-near">
    {grass(0, 820, 492, 532, 110, "#4e6a2a", 1.0)}
  </g>
  <g id="stones" filter="url(#figwash)">
    <ellipse cx="150" cy="505" rx="12" ry="6" fill="#9d9385"/>
    <ellipse cx="146" cy="503" rx="6" ry="3" fill="#c3baa9"/>
    <ellipse cx="720" cy="512" rx="16" ry="7" fill="#958a7a"/>
    <ellipse cx="714" cy="509" rx="8" ry="3" fill="#beb4a2"/>
    <ellipse cx="360" cy="500" rx="7" ry="3.5" fill="#a49a8a"/>
  </g>
  <g id="flowers">
    <circle cx="330" cy="470" r="2.2" fill="#e6c23a"/><circle cx="338" cy="476" r="2" fill="#e6c23a"/>
    <circle cx="520" cy="500" r="2.2" fill="#d9573a"/><circle cx="529" cy="494" r="2" fill="#e6c23a"/>
    <circle cx="760" cy="470" r="2.2" fill="#d9573a"/><circle cx="92" cy="480" r="2" fill="#e6c23a"/>
    <circle cx="700" cy="440" r="1.8" fill="#f4f0e8"/><circle cx="480" cy="420" r="1.8" fill="#f4f0e8"/>
  </g>

  </g>
</svg>
'''

write_svg(__file__, svg)
