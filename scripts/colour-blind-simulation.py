#!/usr/bin/python3
"""Shows how a screenshot looks to an eye without red or without green cones.

Usage: scripts/colour-blind-simulation.py PICTURE.png... [--out OUTDIR]

Writes PICTURE-protanopia.png, PICTURE-deuteranopia.png and PICTURE-grey.png (lightness alone)
beside each picture, or in OUTDIR. The simulation is Machado, Oliveira and Fernandes (2009) at
full severity, applied to linear RGB. Installs Debian's python3-numpy and python3-pil when they
are missing (hence Debian's own Python, which finds them).
"""
import argparse
import importlib
import os
import subprocess
import sys


def ensure_modules():
    try:
        import numpy  # noqa: F401
        from PIL import Image  # noqa: F401
    except ImportError:
        command = ["apt-get", "install", "-y", "--no-install-recommends", "python3-numpy",
                   "python3-pil"]
        if os.geteuid() != 0:
            command.insert(0, "sudo")
        print("installing python3-numpy and python3-pil", file=sys.stderr)
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        importlib.invalidate_caches()


# Machado et al. 2009, severity 1.0, on linear RGB.
SIMULATIONS = {
    "protanopia": [[0.152286, 1.052583, -0.204868],
                   [0.114503, 0.786281, 0.099216],
                   [-0.003882, -0.048116, 1.051998]],
    "deuteranopia": [[0.367322, 0.860646, -0.227968],
                     [0.280085, 0.672501, 0.047413],
                     [-0.011820, 0.042940, 0.968881]],
}


def simulate(path, out_dir):
    import numpy as np
    from PIL import Image

    picture = Image.open(path).convert("RGB")
    srgb = np.asarray(picture, dtype=np.float64) / 255.0
    linear = np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)

    def to_srgb(values):
        values = np.clip(values, 0.0, 1.0)
        encoded = np.where(values <= 0.0031308, values * 12.92,
                           1.055 * values ** (1 / 2.4) - 0.055)
        return (np.round(encoded * 255.0)).astype(np.uint8)

    stem = os.path.splitext(os.path.basename(path))[0]
    folder = out_dir or os.path.dirname(os.path.abspath(path))
    written = []
    for name, matrix in SIMULATIONS.items():
        simulated = linear @ np.asarray(matrix).T
        target = os.path.join(folder, f"{stem}-{name}.png")
        Image.fromarray(to_srgb(simulated), "RGB").save(target)
        written.append(target)
    # Relative luminance as grey: what is left when hue is not seen at all.
    luminance = linear @ np.array([0.2126, 0.7152, 0.0722])
    grey = to_srgb(np.repeat(luminance[..., None], 3, axis=2))
    target = os.path.join(folder, f"{stem}-grey.png")
    Image.fromarray(grey, "RGB").save(target)
    written.append(target)
    return written


def main():
    parser = argparse.ArgumentParser(
        description="Simulates protanopia and deuteranopia on PNG pictures.")
    parser.add_argument("pictures", nargs="+", metavar="PICTURE.png")
    parser.add_argument("--out", metavar="OUTDIR", help="folder for the simulated pictures")
    arguments = parser.parse_args()
    if arguments.out:
        os.makedirs(arguments.out, exist_ok=True)
    ensure_modules()
    for path in arguments.pictures:
        for written in simulate(path, arguments.out):
            print(written)


if __name__ == "__main__":
    main()
