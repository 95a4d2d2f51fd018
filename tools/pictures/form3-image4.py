#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes form3-image4.svg: "EL PEON Y EL CAPATAZ", a farmhand and his foreman
by a cane field of a hacienda, painted in the manner of a nineteenth-century
oil painting (low evening light, dark earth palette, brushwork and canvas),
signed by Zambreto.

Run from anywhere: python3 tools/pictures/form3-image4.py
The two men and the hacienda are written out by hand below; the script only
adds the cane stalks and leaves, the stones and the grass from small loops.
"""
import os
import random
import sys

sys.dont_write_bytecode = True   # leave no __pycache__ beside the pictures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import painting_filters, svg_open, varnish_finish, vignette, write_svg  # noqa: E402

W, H = 350, 449
rnd = random.Random(1845)


def cane_field(x0, x1, ybase, top, n):
    """Sugar cane: jointed stalks with long arching leaves, back rows darker."""
    out = []
    for row, (shade, leafc, dy) in enumerate((("#4a5a2a", "#3e5424", 0), ("#6a7a34", "#56702c", 10),
                                              ("#8a8a3c", "#6e8a34", 22))):
        for i in range(n):
            x = x0 + (x1 - x0) * (i + rnd.random() * 0.8) / n
            yb = ybase + dy + rnd.uniform(-3, 3)
            h = (yb - top) * rnd.uniform(0.8, 1.05)
            lean = rnd.uniform(-6, 6)
            out.append(f'<path d="M{x:.1f},{yb:.1f} q{lean * 0.3:.1f},{-h * 0.5:.1f} {lean:.1f},{-h:.1f}" '
                       f'stroke="{shade}" stroke-width="2.2" fill="none"/>')
            joints = " ".join(f"M{x + lean * k / 6 - 1.5:.1f},{yb - h * k / 6:.1f} h3" for k in range(1, 6))
            out.append(f'<path d="{joints}" stroke="#2e3a18" stroke-width="0.8"/>')
            leaves = []
            for k in range(5):
                ly = yb - h * (0.45 + 0.11 * k)
                lx = x + lean * (0.45 + 0.11 * k)
                side = rnd.choice((-1, 1))
                ln = rnd.uniform(16, 28)
                leaves.append(f"M{lx:.1f},{ly:.1f} q{side * ln * 0.5:.1f},{-ln * 0.5:.1f} {side * ln:.1f},{ln * 0.15:.1f}")
            out.append(f'<path d="{" ".join(leaves)}" stroke="{leafc}" stroke-width="1.6" fill="none" '
                       f'stroke-linecap="round"/>')
    return "\n      ".join(out)


def ground_strokes():
    out = []
    for _ in range(90):
        x = rnd.uniform(-10, 360)
        y = rnd.uniform(340, 455)
        ln = 6 + (y - 340) / 6
        c = rnd.choice(["#7a5a36", "#5e4228", "#9a7a4e", "#4a3420"])
        out.append(f'<path d="M{x:.1f},{y:.1f} h{ln:.1f}" stroke="{c}" stroke-width="{1 + (y - 340) / 60:.1f}" '
                   f'opacity="0.6"/>')
    for _ in range(40):
        x = rnd.uniform(-10, 360)
        y = rnd.uniform(350, 455)
        h = rnd.uniform(4, 10)
        out.append(f'<path d="M{x:.1f},{y:.1f} q1,{-h * 0.6:.1f} {rnd.uniform(-3, 3):.1f},{-h:.1f} M{x:.1f},{y:.1f} '
                   f'q-1,{-h * 0.5:.1f} {rnd.uniform(-5, -1):.1f},{-h * 0.8:.1f}" stroke="#6a7430" stroke-width="1.1" '
                   f'fill="none"/>')
    return "\n    ".join(out)


svg = f'''{svg_open(W, H)}
  <title>El peón y el capataz</title>
  <defs>
{painting_filters(W, H, ("0.05 0.014", 3, 4, 9, 0.7), 9, ("0.09 0.03", 3, 2, 215, 56, 1.22), "#d4c8b2", "#e0d6c2")}
    <filter id="soft1" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="1.2"/></filter>
    <filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="3"/></filter>
    <filter id="soft6" x="-30%" y="-60%" width="160%" height="220%"><feGaussianBlur stdDeviation="6"/></filter>

    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#4e5a66"/>
      <stop offset="0.45" stop-color="#9a8e74"/>
      <stop offset="0.8" stop-color="#e0b878"/>
      <stop offset="1" stop-color="#eec88a"/>
    </linearGradient>
    <linearGradient id="ground" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#8e6e44"/>
      <stop offset="1" stop-color="#3e2c1a"/>
    </linearGradient>
    <radialGradient id="faceLight" cx="0.3" cy="0.4" r="0.8">
      <stop offset="0" stop-color="#e6b48a"/>
      <stop offset="0.6" stop-color="#c08660"/>
      <stop offset="1" stop-color="#7e5034"/>
    </radialGradient>
    <radialGradient id="faceDark" cx="0.7" cy="0.4" r="0.8">
      <stop offset="0" stop-color="#a4704a"/>
      <stop offset="0.6" stop-color="#845432"/>
      <stop offset="1" stop-color="#573420"/>
    </radialGradient>
    <linearGradient id="cotton" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#f2e8d0"/>
      <stop offset="0.6" stop-color="#d4c6a6"/>
      <stop offset="1" stop-color="#9c8e72"/>
    </linearGradient>
    <linearGradient id="cottonR" x1="1" y1="0" x2="0" y2="0">
      <stop offset="0" stop-color="#f2e8d0"/>
      <stop offset="0.6" stop-color="#d4c6a6"/>
      <stop offset="1" stop-color="#9c8e72"/>
    </linearGradient>
    <linearGradient id="ruana" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#8a3a26"/>
      <stop offset="0.5" stop-color="#6a2a1c"/>
      <stop offset="1" stop-color="#3a160e"/>
    </linearGradient>
    <pattern id="ruanaStripes" width="80" height="9" patternUnits="userSpaceOnUse">
      <rect width="80" height="9" fill="none"/>
      <rect y="0" width="80" height="1.6" fill="#1e0e08" opacity="0.7"/>
      <rect y="3" width="80" height="1" fill="#d8b070" opacity="0.55"/>
    </pattern>
    <linearGradient id="leather" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#b07a48"/>
      <stop offset="0.6" stop-color="#7e5230"/>
      <stop offset="1" stop-color="#4a2e1a"/>
    </linearGradient>
    <linearGradient id="felt" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#5a4a3a"/>
      <stop offset="1" stop-color="#241a12"/>
    </linearGradient>
    <linearGradient id="straw" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#e6cc88"/>
      <stop offset="1" stop-color="#9c7c40"/>
    </linearGradient>
    {vignette(0.5, 0.45, 0.72, 0.5, 0.7, "#140a04")}
  </defs>

  <g id="painting" filter="url(#impasto)">
    <g id="underpainting">
      <rect width="{W}" height="300" fill="url(#sky)"/>
      <rect y="290" width="{W}" height="{H - 290}" fill="url(#ground)"/>
    </g>
    <!-- ===== background: evening sky, the cordillera, the mill of the hacienda, the cane field ===== -->
    <g id="background" filter="url(#brushBig)">
      <rect x="-20" y="-20" width="{W + 40}" height="330" fill="url(#sky)"/>
      <g id="clouds">
        <ellipse cx="250" cy="60" rx="110" ry="20" fill="#7a7668" opacity="0.7"/>
        <ellipse cx="90" cy="110" rx="90" ry="14" fill="#c8a878" opacity="0.7"/>
        <ellipse cx="260" cy="160" rx="100" ry="10" fill="#f0d098" opacity="0.7"/>
        <ellipse cx="60" cy="40" rx="70" ry="14" fill="#5e6670" opacity="0.7"/>
      </g>
      <path id="cordillera" d="M-20,262 L20,236 50,244 90,214 130,232 170,206 220,228 260,210 300,230 370,214 370,300 -20,300 Z"
            fill="#6a6e72"/>
      <path d="M-20,280 Q60,258 150,268 Q250,256 370,266 L370,310 -20,310 Z" fill="#5a6440"/>
      <!-- the sugar mill with its chimney and a thread of smoke -->
      <g id="mill">
        <path d="M262,272 v-22 h52 v22 Z" fill="#cbb894"/>
        <path d="M258,251 l30,-14 30,14 Z" fill="#7a3a22"/>
        <rect x="298" y="222" width="7" height="30" fill="#8a6a4a"/>
        <path d="M301,222 q-6,-16 6,-26 q10,-10 2,-26" fill="none" stroke="#d8ccb4" stroke-width="5" opacity="0.45"/>
        <rect x="272" y="258" width="8" height="14" fill="#3a2818"/>
      </g>
      <path d="M-20,300 Q120,288 370,296 L370,470 -20,470 Z" fill="url(#ground)"/>
      <!-- path through the field, lit by the low sun -->
      <path d="M150,296 Q190,330 250,470 L350,470 Q260,330 176,294 Z" fill="#b8925a" opacity="0.6"/>
    </g>
    <g id="cane" filter="url(#brushSmall)">
      {cane_field(-10, 160, 318, 160, 11)}
    </g>
    <g id="ground-strokes" filter="url(#brushSmall)">
      {ground_strokes()}
    </g>
    <!-- long evening shadows of the two men, cast to the right -->
    <g id="shadows" filter="url(#soft6)" fill="#1e1208" opacity="0.55">
      <path d="M78,432 L196,446 222,440 116,424 Z"/>
      <path d="M211,428 L336,444 356,436 256,420 Z"/>
    </g>

    <!-- ===== the peon: barefoot, his hat held at his chest, machete in hand, facing the foreman ===== -->
    <g id="peon" filter="url(#brushSmall)" transform="translate(-14,0)">
      <!-- trousers of coarse cotton rolled to the calf -->
      <path d="M84,262 L80,330 82,380 104,380 108,330 112,300 116,330 120,380 142,378 140,330 140,262 Z" fill="url(#cotton)"/>
      <path d="M116,300 L120,380 142,378 140,330 140,262 Q128,280 116,300 Z" fill="#8e8064" opacity="0.55" filter="url(#soft1)"/>
      <path d="M80,374 L104,376 104,384 80,383 Z M120,374 L142,372 142,380 120,382 Z" fill="#c8b898"/>
      <!-- bare legs and feet -->
      <path d="M84,383 L86,416 82,426 84,432 108,432 106,425 100,418 101,383 Z" fill="#7e4e2e"/>
      <path d="M123,382 L125,416 123,426 125,432 152,432 148,424 139,418 140,381 Z" fill="#8a5634"/>
      <path d="M92,386 L98,418 106,425 108,432 100,432 95,418 Z M131,384 L136,418 148,424 152,432 142,432 134,418 Z"
            fill="#4e2e1a" opacity="0.6"/>
      <path d="M123,382 L125,416 123,426 125,432 130,432 128,418 127,382 Z" fill="#b07a52" opacity="0.6"/>
      <!-- rope belt -->
      <path d="M83,262 Q112,270 141,262 L141,268 Q112,276 83,268 Z" fill="#9a7a4a"/>
      <!-- shirt -->
      <path d="M90,176 Q112,168 134,174 L146,182 Q154,196 152,226 L146,270 Q112,278 80,270 L78,226 Q76,196 84,182 Z"
            fill="url(#cotton)"/>
      <path d="M124,180 Q140,200 146,270 Q130,274 120,274 Q128,230 118,186 Z" fill="#8e8064" opacity="0.5" filter="url(#soft1)"/>
      <path d="M100,190 Q104,230 100,270 M112,186 Q118,230 114,272" fill="none" stroke="#b8aa88" stroke-width="1.4"/>
      <path d="M104,174 L112,196 120,174" fill="#7a4a2c"/>
      <!-- his left arm: the machete hanging along his leg -->
      <path d="M84,184 Q74,196 74,222 L72,262 82,264 86,226 Q88,204 92,190 Z" fill="#d8caa8"/>
      <path d="M72,262 L82,264 82,274 72,274 Z" fill="#7e4e2e"/>
      <ellipse cx="77" cy="278" rx="6" ry="7" fill="#7e4e2e"/>
      <path d="M76,282 L72,296" stroke="#3a2418" stroke-width="4" stroke-linecap="round"/>
      <path d="M72,296 L62,366 Q60,376 66,374 L76,298 Z" fill="#9aa0a4"/>
      <path d="M72,296 L62,366" stroke="#e4e8ea" stroke-width="1" opacity="0.8"/>
      <!-- his right arm, bent, holding the straw hat against his chest -->
      <path d="M140,180 Q154,192 152,214 L142,230 132,222 140,208 Z" fill="#c6b694"/>
      <path d="M142,224 L126,228 122,220 136,214 Z" fill="#8a5634"/>
      <g id="peon-hat" transform="rotate(-12 112 222)">
        <!-- held by the brim, the crown towards us -->
        <ellipse cx="112" cy="222" rx="22" ry="30" fill="url(#straw)"/>
        <path d="M96,214 Q98,240 112,246 Q126,240 128,214" fill="none" stroke="#9c7c40" stroke-width="0.8"/>
        <ellipse cx="113" cy="221" rx="13" ry="18" fill="#d8bc78"/>
        <ellipse cx="116" cy="223" rx="9" ry="13" fill="#b8985a" opacity="0.6" filter="url(#soft1)"/>
        <ellipse cx="109" cy="217" rx="5" ry="8" fill="#f2dc9c" opacity="0.7" filter="url(#soft1)"/>
        <ellipse cx="113" cy="221" rx="13" ry="18" fill="none" stroke="#6a4a24" stroke-width="2.6" opacity="0.85"/>
        <ellipse cx="112" cy="222" rx="22" ry="30" fill="none" stroke="#8a6a34" stroke-width="1"/>
      </g>
      <ellipse cx="126" cy="216" rx="6" ry="7" fill="#8a5634"/>
      <path d="M122,212 q4,-1 8,1 M121,216 q4,-1 9,1" stroke="#4e2e1a" stroke-width="0.7" fill="none"/>
      <!-- neck and head, bowed a little -->
      <path d="M104,160 L104,176 Q112,182 120,176 L120,158 Z" fill="#6e4228"/>
      <path d="M96,136 Q96,114 114,112 Q132,113 132,134 L134,140 138,148 132,150 Q130,162 120,165 Q104,167 99,154 Z"
            fill="url(#faceDark)"/>
      <path d="M98,142 Q98,120 110,116 Q102,132 104,160 Q98,154 98,142 Z" fill="#3e2414" opacity="0.55" filter="url(#soft1)"/>
      <ellipse cx="101" cy="140" rx="3.5" ry="5" fill="#74462a"/>
      <!-- black hair -->
      <path d="M95,138 Q92,112 114,108 Q134,108 134,128 Q126,120 114,122 Q104,124 100,140 Z" fill="#140e0a"/>
      <!-- features: he looks up at the foreman -->
      <path d="M118,131 q5,-2 10,0" stroke="#1e120a" stroke-width="1.5" fill="none" stroke-linecap="round"/>
      <path d="M119,137 q4,-2.5 8,0 q-4,2 -8,0 Z" fill="#e8dccc"/>
      <circle cx="124.5" cy="136.6" r="1.6" fill="#1e120a"/>
      <path d="M131,138 Q136,146 133,148" fill="none" stroke="#4a2a18" stroke-width="1.2"/>
      <path d="M122,155 q5,1 9,-1" stroke="#4a2418" stroke-width="1.3" fill="none"/>
      <path d="M108,158 Q116,168 126,160" fill="none" stroke="#3e2414" stroke-width="1" opacity="0.6"/>
    </g>

    <!-- ===== the foreman: felt hat, striped ruana, leather chaps, pointing to the field, whip in hand ===== -->
    <g id="capataz" filter="url(#brushSmall)" transform="translate(6,0)">
      <!-- leather chaps (zamarros) over white trousers -->
      <path d="M204,286 L198,350 200,412 222,414 226,350 234,318 240,350 244,414 268,412 268,350 262,286 Z" fill="url(#leather)"/>
      <path d="M204,300 L200,350 201,408 M264,300 L266,350 266,408" stroke="#3a2212" stroke-width="2" fill="none"/>
      <path d="M210,320 q-2,30 0,60 M256,320 q2,30 0,60" stroke="#c89a66" stroke-width="1.2" fill="none" opacity="0.7"/>
      <path d="M240,350 L244,414 268,412 268,350 262,286 Q250,310 240,350 Z" fill="#2e1c10" opacity="0.45" filter="url(#soft1)"/>
      <!-- boots with spurs -->
      <path d="M200,410 L224,410 226,430 Q212,434 192,432 Q190,424 200,420 Z" fill="#1e140e"/>
      <path d="M244,410 L268,410 272,430 Q256,434 238,432 Q238,424 246,420 Z" fill="#1a120c"/>
      <circle cx="228" cy="424" r="3.5" fill="none" stroke="#b8a070" stroke-width="1.2"/>
      <circle cx="274" cy="424" r="3.5" fill="none" stroke="#a89060" stroke-width="1.2"/>
      <!-- the whip in his right hand, its thong trailing to the ground -->
      <path d="M282,268 L290,330" stroke="#3a2414" stroke-width="3.5" stroke-linecap="round"/>
      <path d="M290,330 Q300,370 284,400 Q272,420 292,432" fill="none" stroke="#4a2e1a" stroke-width="1.5"/>
      <ellipse cx="281" cy="266" rx="7" ry="7.5" fill="#b88460"/>
      <!-- ruana: a square of wool with a hole for the head, falling over the arms -->
      <path d="M210,172 Q234,166 258,172 L284,190 Q296,230 292,300 Q276,308 262,302 Q248,310 234,304
               Q220,310 206,302 Q192,308 180,300 Q178,240 186,196 Z" fill="url(#ruana)"/>
      <path d="M210,172 Q234,166 258,172 L284,190 Q296,230 292,300 Q276,308 262,302 Q248,310 234,304
               Q220,310 206,302 Q192,308 180,300 Q178,240 186,196 Z" fill="url(#ruanaStripes)"/>
      <path d="M234,180 Q236,240 234,304 M256,186 Q266,240 262,302 M210,186 Q204,240 206,302" fill="none"
            stroke="#2a100a" stroke-width="1.6" opacity="0.6"/>
      <path d="M258,172 L284,190 Q296,230 292,300 Q276,308 262,302 Q268,240 258,172 Z" fill="#1e0a06" opacity="0.45"
            filter="url(#soft1)"/>
      <path d="M190,200 Q184,250 184,296" fill="none" stroke="#c0664a" stroke-width="2" opacity="0.6"/>
      <!-- fringe -->
      <path d="M182,300 v7 M188,302 v7 M194,304 v7 M200,304 v7 M206,302 v7 M212,304 v7 M218,306 v7 M224,306 v7 M230,304 v7
               M236,304 v7 M242,306 v7 M248,306 v7 M254,304 v7 M260,302 v7 M266,304 v7 M272,306 v7 M278,304 v7 M284,302 v7
               M290,300 v7" stroke="#5a2216" stroke-width="1.3"/>
      <!-- his left arm out from under the ruana, pointing to the cane field -->
      <path d="M208,204 Q192,190 178,168 L172,156 182,150 190,162 Q202,178 212,188 Z" fill="#e6dcc4"/>
      <path d="M208,204 Q192,190 178,168 L174,160" fill="none" stroke="#9c8e72" stroke-width="1.5"/>
      <path d="M171,154 L159,140" stroke="#d6a47e" stroke-width="3.4" stroke-linecap="round"/>
      <ellipse cx="175" cy="154" rx="6.5" ry="6" fill="#d6a47e"/>
      <path d="M171,157 q4,1 8,-1 M170,153 q4,1 8,-1" stroke="#8a5a3a" stroke-width="0.7" fill="none"/>
      <!-- neck and head -->
      <path d="M224,156 L224,172 Q234,178 244,172 L244,154 Z" fill="#a87050"/>
      <path d="M250,136 Q252,114 234,111 Q216,112 215,132 L213,138 208,146 214,148 Q216,160 226,164 Q240,167 246,154 Z"
            fill="url(#faceLight)"/>
      <path d="M250,136 Q251,120 240,114 Q246,132 242,160 Q249,150 250,136 Z" fill="#7a4a30" opacity="0.55" filter="url(#soft1)"/>
      <ellipse cx="246" cy="140" rx="3.5" ry="5" fill="#b07a58"/>
      <!-- dark hair, sideburns, a heavy moustache -->
      <path d="M250,130 Q252,118 242,114 L242,128 Q246,132 246,148 L250,146 Z" fill="#2a1c12"/>
      <path d="M212,151 Q220,146 230,151 Q226,156 220,154 Q216,157 212,154 Z" fill="#2a1c12"/>
      <path d="M216,130 q5,-2 10,0" stroke="#2a1c12" stroke-width="1.6" fill="none" stroke-linecap="round"/>
      <path d="M217,136 q4,-2.5 8,0 q-4,2 -8,0 Z" fill="#eee2d2"/>
      <circle cx="220" cy="135.6" r="1.6" fill="#1e120a"/>
      <path d="M214,138 Q209,146 213,148" fill="none" stroke="#7a4a30" stroke-width="1.2"/>
      <path d="M216,159 q4,1 8,0" stroke="#6a3a24" stroke-width="1" fill="none"/>
      <!-- felt hat with a wide brim -->
      <ellipse cx="232" cy="114" rx="50" ry="10" fill="url(#felt)" transform="rotate(4 232 114)"/>
      <path d="M212,114 Q210,88 230,84 Q252,84 252,112 Z" fill="url(#felt)"/>
      <path d="M213,108 Q232,114 252,108 L252,102 Q232,108 213,102 Z" fill="#120c08"/>
      <path d="M224,86 Q232,92 240,86" fill="none" stroke="#120c08" stroke-width="1.5"/>
      <path d="M214,100 Q216,90 224,86" fill="none" stroke="#8a7a64" stroke-width="1.5" opacity="0.8"/>
      <ellipse cx="232" cy="118" rx="34" ry="4" fill="#3a2416" opacity="0.5" transform="rotate(4 232 118)"/>
    </g>

    <!-- signature -->
    <text x="14" y="438" font-family="DejaVu Serif, serif" font-style="italic" font-size="12.5" fill="#d8b880"
          opacity="0.8">Zambreto</text>
  </g>

  <!-- darkened varnish at the edges, warm tone and canvas weave -->
{varnish_finish(W, H, "#c89858", 0.14)}
</svg>
'''

write_svg(__file__, svg)
