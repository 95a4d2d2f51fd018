# SPDX-License-Identifier: GPL-3.0-or-later
"""Small pieces shared by the scripts that write the pictures of the lesson windows.

Each formN-imageM.py in this folder writes one SVG beside itself; what they have
in common lives here: the opening tag and the writing of the file, a few path
builders, and the SVG filter steps that several pictures use to look painted,
engraved or photographed, the camera of the pictures built in three dimensions,
and the finishing layers laid over a photograph or a painting.  Everything a
picture draws for itself stays in its own script.

The scripts import this module with their own folder put first on sys.path, so
that each of them runs from any directory.  Plain Python 3, standard library only.
"""
import math
import os


# ---------------------------------------------------------------- the file
def svg_open(w, h):
    """The opening <svg> tag of a picture w by h pixels."""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'


def write_svg(script, text):
    """Writes text as the SVG beside the script that made it (form1-image1.py -> form1-image1.svg)."""
    path = os.path.splitext(os.path.abspath(script))[0] + ".svg"
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


# ---------------------------------------------------------------- paths
def f(v):
    """A coordinate with one decimal, as the paths are written."""
    return f"{v:.1f}"


def poly(ps):
    """A closed polygon through the points ps, as path data."""
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in ps) + "Z"


def smooth(ps, closed=True):
    """A smooth path through the midpoints of the corners ps (the corners pull the curve).

    Closed, it runs all the way round; open, it starts at the first point and ends at the last."""
    n = len(ps)
    m = [((ps[i][0] + ps[(i + 1) % n][0]) / 2, (ps[i][1] + ps[(i + 1) % n][1]) / 2) for i in range(n)]
    if closed:
        d = f"M{f(m[-1][0])},{f(m[-1][1])}"
        for i in range(n):
            d += f" Q{f(ps[i][0])},{f(ps[i][1])} {f(m[i][0])},{f(m[i][1])}"
        return d + "Z"
    d = f"M{f(ps[0][0])},{f(ps[0][1])}"
    for i in range(1, n - 1):
        d += f" Q{f(ps[i][0])},{f(ps[i][1])} {f(m[i][0])},{f(m[i][1])}"
    return d + f" L{f(ps[-1][0])},{f(ps[-1][1])}"


def blob(rng, cx, cy, rx, ry, n=9, jit=0.25):
    """An irregular rounded shape about (cx, cy): n corners on an ellipse, each pushed
    in or out by up to jit of the radius across and, separately, up and down."""
    off = rng.random() * math.tau
    return smooth([(cx + math.cos(off + i * math.tau / n) * rx * (1 + rng.uniform(-jit, jit)),
                    cy + math.sin(off + i * math.tau / n) * ry * (1 + rng.uniform(-jit, jit))) for i in range(n)])


def ell(cx, cy, rx, ry=None):
    """An ellipse as a path (so that it can be hatched and outlined like any shape)."""
    ry = rx if ry is None else ry
    return (f"M{f(cx - rx)},{f(cy)} a{f(rx)},{f(ry)} 0 1 0 {f(2 * rx)},0 "
            f"a{f(rx)},{f(ry)} 0 1 0 {f(-2 * rx)},0Z")


def bezier2(t, p0, p1, p2):
    """The point at t (0 to 1) of the quadratic curve from p0 to p2 pulled towards p1."""
    return ((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
            (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])


def star(cx, cy, r, rot=-90.0, inner=0.382):
    """A five-pointed star about (cx, cy), its first point at the angle rot (-90: up)."""
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 36)
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def strands(rng, n, start, flow, length, tones, *, width, opacity, bend):
    """n curved strokes of hair or beard: start() gives where a stroke begins, flow(x, y)
    the unit direction it runs in; length, width and opacity are (low, high) ranges,
    and each stroke bows sideways by up to bend."""
    g = []
    for _ in range(n):
        x, y = start()
        dx, dy = flow(x, y)
        ln = rng.uniform(*length)
        b = rng.uniform(-bend, bend)
        mx, my = x + dx * ln * 0.5 - dy * b, y + dy * ln * 0.5 + dx * b
        ex, ey = x + dx * ln, y + dy * ln
        g.append(f'<path d="M{x:.1f},{y:.1f} Q{mx:.1f},{my:.1f} {ex:.1f},{ey:.1f}" stroke="{rng.choice(tones)}" '
                 f'stroke-width="{rng.uniform(*width):.2f}" opacity="{rng.uniform(*opacity):.2f}"/>')
    return "".join(g)


# ---------------------------------------------------------------- perspective
class Camera:
    """A level pinhole camera for the pictures built in three dimensions.

    It stands at eye (x to the right, y up, z ahead, in metres), turned yaw radians to
    the right, and draws with the focal length focal (pixels) about the image point
    (cx, horizon): a point at the eye's height lands on the horizon line."""

    def __init__(self, focal, cx, horizon, eye=(0.0, 0.0, 0.0), yaw=0.0):
        self.focal, self.cx, self.horizon, self.eye = focal, cx, horizon, eye
        self.cos, self.sin = math.cos(yaw), math.sin(yaw)

    def depth(self, p):
        """How far ahead of the eye the point p lies, along the line of sight."""
        return (p[0] - self.eye[0]) * self.sin + (p[2] - self.eye[2]) * self.cos

    def __call__(self, p):
        """The image point of p; a point at or behind the eye is pushed to just before it."""
        x, y, z = p[0] - self.eye[0], p[1] - self.eye[1], p[2] - self.eye[2]
        xc = x * self.cos - z * self.sin
        zc = max(x * self.sin + z * self.cos, 0.05)
        return (self.cx + self.focal * xc / zc, self.horizon - self.focal * y / zc)


def face(ps, fill, extra=""):
    """A flat face through the points ps, as a filled path."""
    return f'<path d="{poly(ps)}" fill="{fill}" {extra}/>'


# ---------------------------------------------------------------- finishing layers
def vignette(cx, cy, r, start, opacity, colour="#000"):
    """The radial gradient "vignette": clear out to start (0 to 1 of the radius r about
    (cx, cy), in parts of the picture), then darkening to opacity at the edge."""
    return (f'<radialGradient id="vignette" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="{start}" stop-color="{colour}" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="{opacity}"/></radialGradient>')


def photo_finish(w, h, warmth):
    """Light and film over a colour photograph w by h: a warm tone of the opacity warmth,
    the fall-off of light of the lens (the gradient "vignette") and a fine grain (the
    filter "grain")."""
    return (f'<rect width="{w}" height="{h}" fill="#ffd9a0" opacity="{warmth}"/>\n'
            f'<rect width="{w}" height="{h}" fill="url(#vignette)"/>\n'
            f'<rect width="{w}" height="{h}" filter="url(#grain)"/>')


def painting_filters(w, h, big, small_seed, relief, warp, weft):
    """The filters and the pattern of an oil painting w by h: "brushBig", the long strokes
    of the background, pushed about by the displacement arguments big (frequency,
    octaves, seed, scale, blur); "brushSmall", the small strokes of the figures, so that
    a face keeps its shape; "impasto", the relief of the paint (the impasto arguments
    relief: frequency, seed, relief, azimuth, elevation, gain), multiplied over the
    picture; and "weave", the canvas, its threads of the colours warp and weft."""
    frequency, octaves, seed, scale, blur = big
    return (f'<filter id="brushBig" x="-20" y="-20" width="{w + 40}" height="{h + 40}" filterUnits="userSpaceOnUse">\n'
            f'{displacement(frequency, octaves, seed, scale, blur=blur)}\n</filter>\n'
            f'<filter id="brushSmall" x="-5%" y="-5%" width="110%" height="110%">'
            f'{displacement("0.08 0.05", 2, small_seed, 3, blur=0.35)}</filter>\n'
            f'<filter id="impasto" x="-20" y="-20" width="{w + 40}" height="{h + 40}" filterUnits="userSpaceOnUse">\n'
            f'{impasto(*relief)}\n</filter>\n'
            f'{canvas_weave("weave", warp, weft)}')


def varnish_finish(w, h, tone, opacity):
    """Over an oil painting w by h: the varnish darkened at the edges (the gradient
    "vignette"), its warm tone of the colour tone and the opacity given, and the weave of
    the canvas (the pattern "weave")."""
    return (f'<rect width="{w}" height="{h}" fill="url(#vignette)"/>\n'
            f'<rect width="{w}" height="{h}" fill="{tone}" opacity="{opacity}" style="mix-blend-mode:multiply"/>\n'
            f'<rect width="{w}" height="{h}" fill="url(#weave)" opacity="0.55" style="mix-blend-mode:multiply"/>')


# ---------------------------------------------------------------- patterns
def hatch_pattern(pid, angle, gap, width, colour):
    """Parallel lines of an engraving, width thick and gap apart, turned by angle degrees."""
    return (f'<pattern id="{pid}" width="{gap}" height="{gap}" patternUnits="userSpaceOnUse" '
            f'patternTransform="rotate({angle})"><rect width="{width}" height="{gap}" fill="{colour}"/></pattern>')


def canvas_weave(pid, warp, weft):
    """The weave of a painter's canvas: white, with threads of the colours warp and weft."""
    return (f'<pattern id="{pid}" width="3" height="3" patternUnits="userSpaceOnUse">\n'
            f'  <rect width="3" height="3" fill="#ffffff"/>\n'
            f'  <path d="M0,0.75 h3 M0,2.25 h3" stroke="{warp}" stroke-width="0.6"/>\n'
            f'  <path d="M0.75,0 v3 M2.25,0 v3" stroke="{weft}" stroke-width="0.5"/>\n'
            f'</pattern>')


# ---------------------------------------------------------------- filter steps
# Each of these returns the steps (primitives) to put inside a <filter> element that
# the picture writes itself, with its own id and region.  The matrix arguments are the
# values of an feColorMatrix: they give the noise its colour and its opacity.

def displacement(frequency, octaves, seed, scale, blur=None):
    """Pushes the picture about by fractal noise, by up to scale pixels (a frayed brush
    edge, a trembling pen line, the puffs of a cloud), then blurs it by blur if given.
    The last step's result is "frayed"."""
    moved = "frayed" if blur is None else "moved"
    steps = [f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="{octaves}" '
             f'seed="{seed}" result="noise"/>',
             f'<feDisplacementMap in="SourceGraphic" in2="noise" scale="{scale}" '
             f'xChannelSelector="R" yChannelSelector="G" result="{moved}"/>']
    if blur is not None:
        steps.append(f'<feGaussianBlur in="moved" stdDeviation="{blur}" result="frayed"/>')
    return "\n".join(steps)


def grain_mask(source, frequency, octaves, seed, matrix):
    """Keeps the result source only where a fine noise lets it through: the tooth of the
    paper breaking up a wash of colour or the ink of a print."""
    return (f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="{octaves}" '
            f'seed="{seed}" result="tooth"/>\n'
            f'<feColorMatrix in="tooth" type="matrix" values="{matrix}" result="mask"/>\n'
            f'<feComposite in="{source}" in2="mask" operator="in"/>')


def speckle(frequency, octaves, seed, matrix, result="speckle"):
    """Coloured noise, kept only where the picture is drawn: grain and blotches on paper,
    the roughness of plaster, stains on weathered brick."""
    return (f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="{octaves}" '
            f'seed="{seed}" result="noise"/>\n'
            f'<feColorMatrix in="noise" type="matrix" values="{matrix}" result="tint"/>\n'
            f'<feComposite in="tint" in2="SourceGraphic" operator="in" result="{result}"/>')


def noise_overlay(source, frequency, octaves, seed, matrix):
    """Coloured noise laid over the result source in overlay mode: the grain of a
    photograph, the mottling of a painted backdrop or of a plastered wall.
    The last step's result is "overlaid"."""
    return (f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="{octaves}" '
            f'seed="{seed}" result="noise"/>\n'
            f'<feColorMatrix in="noise" type="matrix" values="{matrix}" result="tint"/>\n'
            f'<feComposite in="tint" in2="{source}" operator="atop" result="tinted"/>\n'
            f'<feBlend in="tinted" in2="{source}" mode="overlay" result="overlaid"/>')


def film_grain(source, frequency, seed, strength):
    """The grain of a photograph: grey noise of the opacity strength laid over the result
    source in overlay mode.  The last step's result is "overlaid"."""
    return noise_overlay(source, frequency, 2, seed, f"0 0 0 0 0.5  0 0 0 0 0.5  0 0 0 0 0.5  0 0 0 0 {strength}")


def photo_print(blur, seed, grain):
    """An old black-and-white photographic print: a touch of softness (blur), no colour,
    film grain of the strength grain, and a faintly warm grey."""
    return (f'<feGaussianBlur in="SourceGraphic" stdDeviation="{blur}" result="soft"/>\n'
            f'<feColorMatrix in="soft" type="saturate" values="0" result="grey"/>\n'
            + film_grain("grey", 0.85, seed, grain)
            + '\n<feColorMatrix in="overlaid" type="matrix" values="1.02 0 0 0 0.01  0 1 0 0 0  0 0 0.96 0 0  0 0 0 1 0"/>')


def grey_grain(frequency, seed, alpha):
    """A veil of grey noise of the opacity alpha, for a rect laid over a whole picture:
    the grain of a colour film."""
    return (f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="2" seed="{seed}" result="noise"/>\n'
            f'<feColorMatrix in="noise" type="saturate" values="0" result="grey"/>\n'
            f'<feComponentTransfer in="grey"><feFuncA type="linear" slope="0" intercept="{alpha}"/></feComponentTransfer>')


def impasto(frequency, seed, relief, azimuth, elevation, gain):
    """The relief of oil paint, lit from the direction azimuth at the height elevation
    (degrees), multiplied over the picture and brightened by gain to make up for it."""
    return (f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="2" seed="{seed}" result="noise"/>\n'
            f'<feDiffuseLighting in="noise" surfaceScale="{relief}" diffuseConstant="1" lighting-color="#ffffff" result="light">\n'
            f'  <feDistantLight azimuth="{azimuth}" elevation="{elevation}"/>\n'
            f'</feDiffuseLighting>\n'
            f'<feBlend in="SourceGraphic" in2="light" mode="multiply" result="lit"/>\n'
            f'<feComponentTransfer in="lit">\n'
            f'  <feFuncR type="linear" slope="{gain}"/><feFuncG type="linear" slope="{gain}"/>'
            f'<feFuncB type="linear" slope="{gain}"/>\n'
            f'</feComponentTransfer>')
