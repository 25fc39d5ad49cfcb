#!/usr/bin/env python3
"""Synthesises the eight sound effects into assets/sounds/FX_*.wav.

Standard library only, with a fixed random seed, so a re-run gives the same
bytes. Every sound is mono 22050 Hz 16-bit PCM with an exact sample count;
its audible part ends at a set moment and a quiet fade fills the rest.

    python3 tools/gen_sounds.py [output-dir]
"""
import io
import math
import pathlib
import random
import struct
import sys
import wave

RATE = 22050
NYQUIST_GUARD = 0.45 * RATE     # partials above this would alias
PEAK = 10 ** (-3 / 20)          # -3 dBFS
AUDIBLE = 200 / 32767           # the level the "audible until" moment refers to
TAIL_TAU = 0.035                # decay of the closing fade, seconds
END_FADE = 0.004                # last few ms ramp to exact zero

rng = random.Random(1996)


# --- building blocks -------------------------------------------------------

def seconds(n):
    return n / RATE


def samples(t):
    return int(round(t * RATE))


def mix(dst, src, at=0.0, gain=1.0):
    """Adds src into dst starting at `at` seconds; what does not fit is dropped."""
    start = samples(at)
    for i, v in enumerate(src[:max(0, len(dst) - start)]):
        dst[start + i] += gain * v


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def adsr(n, attack, decay, sustain, release_at, release):
    """Classic envelope; release_at is when the release starts (seconds)."""
    env = []
    for i in range(n):
        t = seconds(i)
        if t < attack:
            a = t / attack
            level = a * a * (3 - 2 * a)            # smooth start, no click
        elif t < attack + decay:
            level = 1 - (1 - sustain) * (t - attack) / decay
        else:
            level = sustain
        if t >= release_at:
            level *= math.exp(-(t - release_at) / release)
        env.append(level)
    ramp = min(samples(0.003), n)             # a note cut short still ends at zero
    for k in range(ramp):
        env[n - 1 - k] *= k / ramp
    return env


def partials(n, freq, recipe, attack=0.002):
    """Sum of sine partials over a (possibly gliding) fundamental.

    freq: Hz or a function of time; recipe: (ratio, amplitude, decay tau or None).
    Each partial has its own exponential decay, as struck bars and bells do.
    """
    f_of = freq if callable(freq) else (lambda _t, f=freq: f)
    out = [0.0] * n
    for ratio, amp, tau in recipe:
        phase = rng.random() * 2 * math.pi
        for i in range(n):
            t = seconds(i)
            f = f_of(t) * ratio
            if f < NYQUIST_GUARD:
                level = amp if tau is None else amp * math.exp(-t / tau)
                out[i] += level * math.sin(phase)
            phase += 2 * math.pi * f / RATE
    if attack > 0:
        ramp = samples(attack)
        for i in range(min(ramp, n)):
            out[i] *= i / ramp
    return out


def noise(n):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def bandpass(x, centre, q):
    """RBJ band-pass biquad; centre may be a function of time (a sweep)."""
    c_of = centre if callable(centre) else (lambda _t, c=centre: c)
    y = []
    x1 = x2 = y1 = y2 = 0.0
    b0 = b2 = a1 = a2 = 0.0
    for i, v in enumerate(x):
        if i % 16 == 0:                       # a sweep needs no per-sample update
            w = 2 * math.pi * min(c_of(seconds(i)), NYQUIST_GUARD) / RATE
            alpha = math.sin(w) / (2 * q)
            norm = 1 + alpha
            b0, b2 = alpha / norm, -alpha / norm
            a1, a2 = -2 * math.cos(w) / norm, (1 - alpha) / norm
        out = b0 * v + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, out
        y.append(out)
    return y


def lowpass(x, cutoff):
    k = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    y, s = [], 0.0
    for v in x:
        s += k * (v - s)
        y.append(s)
    return y


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def room(x, wet, size=1.0, linger=1.0):
    """Small Schroeder reverb: four damped combs, two all-passes; linger > 1 rings longer."""
    combs = []
    for delay, fb in ((557, 0.72), (617, 0.70), (683, 0.68), (751, 0.66)):
        d = int(delay * size)
        buf, y, damp = [0.0] * d, [], 0.0
        fb = min(0.9, fb * linger)
        for i, v in enumerate(x):
            out = buf[i % d]
            damp = 0.6 * out + 0.4 * damp
            buf[i % d] = v + fb * damp
            y.append(out)
        combs.append(y)
    tail = [sum(c[i] for c in combs) / 4 for i in range(len(x))]
    for delay in (113, 37):
        buf, y = [0.0] * delay, []
        for i, v in enumerate(tail):
            held = buf[i % delay]
            out = -0.7 * v + held
            buf[i % delay] = v + 0.7 * out
            y.append(out)
        tail = y
    return [d + wet * w for d, w in zip(x, tail)]


def struck(n, freq, bright=1.0, ring=1.0):
    """Chime / celesta voice: bell-like partials, the high ones dying first."""
    recipe = [
        (1.0, 1.0, 0.55 * ring),
        (1.0018, 0.35, 0.50 * ring),           # slight beat: a living shimmer
        (2.0, 0.42 * bright, 0.28 * ring),
        (2.76, 0.22 * bright, 0.16 * ring),
        (4.07, 0.12 * bright, 0.09 * ring),
        (5.40, 0.07 * bright, 0.05 * ring),
    ]
    tone = partials(n, freq, recipe, attack=0.0015)
    mallet = bandpass(noise(samples(0.012)), min(freq * 3, 9000), 1.2)
    for i in range(len(mallet)):
        mallet[i] *= 0.25 * math.exp(-seconds(i) / 0.003)
    mix(tone, mallet)
    return tone


def brass(n, freq, env, vibrato_from=None, harmonics=14):
    """Brass voice: the louder the note, the more upper harmonics it has."""
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = seconds(i)
        scoop = 1 - 0.025 * math.exp(-t / 0.018)         # lips settle onto the pitch
        vib = 0.0
        if vibrato_from is not None and t > vibrato_from:
            depth = 0.004 * min(1.0, (t - vibrato_from) / 0.15)
            vib = depth * math.sin(2 * math.pi * 5.5 * (t - vibrato_from))
        f = freq * scoop * (1 + vib)
        level = env[i]
        brightness = 0.25 + 0.55 * level
        s, amp = 0.0, 1.0
        for k in range(1, harmonics + 1):
            if f * k >= NYQUIST_GUARD:
                break
            s += amp * math.sin(k * phase) / k
            amp *= brightness
        out[i] = level * s
        phase += 2 * math.pi * f / RATE
    return out


# --- the eight sounds ------------------------------------------------------

def fx_click(n):
    """A soft wooden tick: the press, a quieter release, a short room ring."""
    def tick(freq):
        body = partials(samples(0.12), freq, [
            (1.0, 1.0, 0.010),
            (2.31, 0.30, 0.005),
            (0.52, 0.45, 0.022),
        ], attack=0.0008)
        snap = bandpass(noise(samples(0.01)), 1.6 * freq, 1.5)
        for i in range(len(snap)):
            snap[i] *= 0.5 * math.exp(-seconds(i) / 0.0015)
        mix(body, snap)
        return body
    x = [0.0] * n
    mix(x, tick(1650.0))
    mix(x, tick(1900.0), at=0.07, gain=0.4)
    return room(x, wet=0.45, size=0.9, linger=1.26)


def fx_step(n):
    """A light footstep: heel, then toe, each a muffled thump with a scuff."""
    def tap(level):
        m = samples(0.22)
        thump = partials(m, lambda t: 95 + 110 * math.exp(-t / 0.02), [
            (1.0, 1.0, 0.030),
            (2.1, 0.35, 0.018),
            (3.7, 0.15, 0.010),
        ], attack=0.002)
        scuff = lowpass(lowpass(bandpass(noise(m), 900.0, 0.8), 1800.0), 1800.0)
        for i in range(m):
            t = seconds(i)
            scuff[i] *= 0.9 * (1 - math.exp(-t / 0.002)) * math.exp(-t / 0.028)
        return [level * (a + b) for a, b in zip(thump, scuff)]
    x = [0.0] * n
    mix(x, tap(1.0))
    mix(x, tap(0.55), at=0.048)
    return room(x, wet=0.16, size=0.6)


def fx_jump(n):
    """A springy boing: a fast glide up, an overshoot and a wobbling settle."""
    def pitch(t):
        if t < 0.09:
            a = t / 0.09
            return 190 * (620 / 190) ** (a * a * (3 - 2 * a))
        u = t - 0.09
        settle = 430 + 190 * math.exp(-u / 0.06)
        return settle * (1 + 0.09 * math.exp(-u / 0.3) * math.sin(2 * math.pi * 11.0 * u))
    env = adsr(n, 0.006, 0.05, 0.8, 0.14, 0.15)
    tone = partials(n, pitch, [
        (1.0, 1.0, None),
        (2.0, 0.35, 0.25),
        (3.0, 0.18, 0.14),
        (4.0, 0.08, 0.09),
        (5.0, 0.05, 0.06),
        (2.013, 0.12, 0.08),                   # a metallic twang of the spring
    ], attack=0.004)
    out = []
    for i, (e, v) in enumerate(zip(env, tone)):
        u = max(0.0, seconds(i) - 0.09)
        bounce = 1 - 0.25 * math.exp(-u / 0.3) * (0.5 + 0.5 * math.sin(2 * math.pi * 11.0 * u))
        out.append(e * bounce * v)
    return out


def fx_top(n):
    """A brass fanfare: C-E-G quick, then a held high C over the chord."""
    x = [0.0] * n
    short = samples(0.115)
    for at, note in ((0.0, 72), (0.12, 76), (0.24, 79)):
        env = adsr(short, 0.018, 0.03, 0.75, 0.085, 0.02)
        mix(x, brass(short, midi(note), env), at=at, gain=0.9)
    held = n - samples(0.36)
    env = adsr(held, 0.025, 0.08, 0.82, 0.62, 0.09)
    mix(x, brass(held, midi(84), env, vibrato_from=0.18), at=0.36)
    for note in (72, 76, 79):
        chord_env = adsr(held, 0.03, 0.1, 0.6, 0.6, 0.10)
        mix(x, brass(held, midi(note), chord_env, vibrato_from=0.25, harmonics=8), at=0.36, gain=0.35)
    return room(x, wet=0.12)


def fx_win(n):
    """A bright chime: four rising bell strokes, the last one left ringing."""
    x = [0.0] * n
    for at, note, gain in ((0.0, 79, 0.7), (0.085, 84, 0.75), (0.17, 88, 0.8), (0.255, 91, 0.85)):
        mix(x, struck(n - samples(at), midi(note), bright=1.1, ring=0.75), at=at, gain=gain)
    mix(x, struck(n - samples(0.34), midi(96), bright=0.8, ring=0.85), at=0.34, gain=0.9)
    return room(x, wet=0.15)


def fx_lose(n):
    """A sour sad-trombone: three falling wah-notes and a long wobbling last one."""
    def wah_voice(m, freq, last):
        out = [0.0] * m
        phases = [0.0, 0.0]
        for i in range(m):
            t = seconds(i)
            if last:
                bend = 1 - 0.035 * min(1.0, t / 0.45)
                vib = 1 + 0.012 * min(1.0, t / 0.1) * math.sin(2 * math.pi * 5.0 * t)
                f0 = freq * bend * vib
                open_ = 0.5 + 0.5 * math.sin(2 * math.pi * 4.5 * t - math.pi / 2)
            else:
                f0 = freq * (1 - 0.02 * math.exp(-t / 0.02))
                open_ = min(1.0, t / 0.07) * (1 - max(0.0, (t - 0.12) / 0.12))
            centre = 380 + 1000 * max(0.0, open_)
            s = 0.0
            for v, detune in enumerate((1.0, 1.0075)):      # two players, not quite together
                f = f0 * detune
                for k in range(1, 22):
                    fk = f * k
                    if fk >= NYQUIST_GUARD:
                        break
                    formant = 1 / (1 + ((fk - centre) / 350) ** 2) + 0.08
                    s += formant * math.sin(k * phases[v]) / k
                phases[v] += 2 * math.pi * f / RATE
            out[i] = s
        return out
    x = [0.0] * n
    notes = ((0.0, 62, 0.23), (0.25, 61, 0.23), (0.50, 60, 0.23), (0.75, 59, 0.28))
    for k, (at, note, length) in enumerate(notes):
        last = k == len(notes) - 1
        m = n - samples(at) if last else samples(length + 0.2)
        env = adsr(m, 0.02, 0.05, 0.85, length if last else length - 0.03, 0.09 if last else 0.025)
        voice = wah_voice(m, midi(note - 12), last)
        mix(x, [e * v for e, v in zip(env, voice)], at=at)
    return room(x, wet=0.1)


def fx_surp(n):
    """A playful surprise: a sparkling run up, a little turn, then ta-da."""
    x = [0.0] * n
    run = (84, 86, 88, 91, 93, 96, 93, 96)
    for k, note in enumerate(run):
        at = 0.065 * k
        mix(x, struck(n - samples(at), midi(note), bright=0.9, ring=0.35), at=at, gain=0.55)
    mix(x, struck(n - samples(0.64), midi(91), ring=0.7), at=0.64, gain=0.7)
    mix(x, struck(n - samples(0.80), midi(96), ring=0.95), at=0.80, gain=0.85)
    mix(x, struck(n - samples(0.80), midi(84), bright=0.5, ring=0.95), at=0.80, gain=0.4)
    for _ in range(16):                         # twinkles scattered over the run
        at = rng.uniform(0.0, 1.2)
        freq = rng.uniform(3000.0, 6000.0)
        m = samples(0.08)
        ping = partials(m, freq, [(1.0, 1.0, 0.02)], attack=0.001)
        mix(x, ping, at=at, gain=0.06 * (1.2 - at) / 1.2 + 0.02)
    return room(x, wet=0.15)


def fx_skip(n):
    """A whoosh: band-passed noise rushing up in pitch and away again."""
    peak_at = 0.5

    def centre(t):
        if t < peak_at:
            return 380 * (2900 / 380) ** (t / peak_at)
        return 2900 * (550 / 2900) ** min(1.0, (t - peak_at) / 0.95)

    src = noise(n)
    wide = bandpass(src, centre, 1.1)
    narrow = bandpass(src, lambda t: centre(t) * 1.5, 4.0)
    out = []
    for i in range(n):
        t = seconds(i)
        if t < peak_at:
            a = t / peak_at
            env = a * a * (3 - 2 * a)
        else:
            env = math.exp(-(t - peak_at) / 0.28)
        out.append(env * (wide[i] + 0.6 * narrow[i]))
    return out


SOUNDS = {
    # name: (sample count, audible until (s), voice, extra all-zero chunks)
    "FX_CLICK": (13671, 0.39, fx_click, ()),
    "FX_JUMP": (18963, 0.68, fx_jump, ()),
    "FX_LOSE": (30429, 1.09, fx_lose, ()),
    "FX_SKIP": (32826, 1.44, fx_skip, ((b"alia", 34), (b"mark", 66))),
    "FX_STEP": (8379, 0.18, fx_step, ()),
    "FX_SURP": (45423, 1.70, fx_surp, ()),
    "FX_TOP": (28894, 1.22, fx_top, ((b"alia", 34), (b"mark", 66))),
    "FX_WIN": (35721, 1.42, fx_win, ()),
}


# --- finishing -------------------------------------------------------------

def last_audible(x):
    for i in range(len(x) - 1, -1, -1):
        if abs(x[i]) > AUDIBLE:
            return i
    return -1


def with_tail(x, fade_from):
    """Leaves x as it is up to fade_from, then lets it die away quietly."""
    start = samples(fade_from)
    end_fade = samples(END_FADE)
    out = list(x)
    for i in range(start, len(out)):
        out[i] *= math.exp(-seconds(i - start) / TAIL_TAU)
    for k in range(end_fade):
        out[len(out) - 1 - k] *= k / end_fade
    return out


def finish(x, audible_until):
    """Removes DC, sets the peak to -3 dBFS and fades the end at the right moment."""
    x = highpass(x, 30.0)
    fade_in = samples(0.002)
    for i in range(fade_in):
        x[i] *= i / fade_in
    top = max(abs(v) for v in x)
    x = [v * PEAK / top for v in x]
    target = samples(audible_until)
    lo, hi = 0.0, seconds(len(x))
    for _ in range(30):                         # latest fade start that still meets the moment
        mid = (lo + hi) / 2
        if last_audible(with_tail(x, mid)) <= target:
            lo = mid
        else:
            hi = mid
    return with_tail(x, lo)


def wav_bytes(x, extra_chunks):
    pcm = b"".join(struct.pack("<h", max(-32767, min(32767, round(v * 32767)))) for v in x)
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm)
    data = bytearray(buf.getvalue())
    for tag, size in extra_chunks:
        data += tag + struct.pack("<I", size) + bytes(size)
    struct.pack_into("<I", data, 4, len(data) - 8)
    return bytes(data)


def main():
    out_dir = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else \
        pathlib.Path(__file__).resolve().parent.parent / "assets" / "sounds"
    out_dir.mkdir(parents=True, exist_ok=True)
    ok = True
    for name, (count, audible_until, voice, extra) in SOUNDS.items():
        x = finish(voice(count), audible_until)
        data = wav_bytes(x, extra)
        (out_dir / f"{name}.wav").write_bytes(data)
        peak = max(abs(v) for v in x)
        heard = seconds(last_audible(x))
        print(f"{name:9} {len(data):6} bytes  {count:6} samples  peak {20 * math.log10(peak):5.2f} dBFS"
              f"  audible until {heard:.3f} s (want {audible_until:.2f})")
        if abs(heard - audible_until) > 0.02:
            print(f"  {name}: the sound dies out too early; make its voice ring longer", file=sys.stderr)
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
