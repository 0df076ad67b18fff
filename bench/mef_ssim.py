#!/usr/bin/python3
"""Multi-scale exposure-fusion structure score (MEF-SSIM) of merged pictures against their frames.

usage: mef_ssim.py [--scale S] [--json] FRAME FRAME ... -- RESULT [RESULT ...]

The score follows the published definition for static scenes (Ma, Zeng, Wang 2015): on the grey
value (0..255) of every picture, each 11 x 11 Gaussian window (sigma 1.5) of the frames is split
into mean, contrast c_k (standard deviation) and structure s_k = (x_k - mean_k) / c_k; the desired
patch has the largest contrast of the frames and the structure sum_k c_k^4 s_k / |sum_k c_k^4 s_k|;
its structural similarity with the window of the result, (2 cov + C) / (c^2 + var + C) with
C = (0.03 x 255)^2, is averaged over the picture. Three scales (2 x 2 means between them) are
combined as the product of the scale scores raised to 0.0448, 0.2856 and 0.3001 (normalised).
1 is best. The desired patch's covariances come from the frames' windowed cross moments, so no
window is ever copied out.

Beside the score every result gets its mean luminance (0..1, linear grey of the display values)
and its black share (pixels whose brightest channel is below 2 of 255). --scale S first resizes
every picture by S (area filter) for quick runs; --json prints one JSON object per result.
Needs python3-numpy and python3-opencv.
"""
import json
import sys

import cv2
import numpy as np

K2 = (0.03 * 255.0) ** 2
BETAS = np.array([0.0448, 0.2856, 0.3001])
BETAS = BETAS / BETAS.sum()


def read(path, scale):
    img = cv2.imread(path, cv2.IMREAD_UNCHANGED | cv2.IMREAD_ANYDEPTH | cv2.IMREAD_COLOR)
    if img is None:
        sys.exit('cannot read ' + path)
    img = img.astype(np.float32)
    top = 65535.0 if img.max() > 255.5 else 255.0
    img = img[..., :3] * (255.0 / top)
    if scale != 1.0:
        img = cv2.resize(img, None, fx=scale, fy=scale, interpolation=cv2.INTER_AREA)
    return img


def grey(img):
    # BGR as OpenCV reads it; the luma weights of the published code (rgb2gray).
    return (0.114 * img[..., 0] + 0.587 * img[..., 1] + 0.299 * img[..., 2]).astype(np.float64)


def window(x):
    return cv2.GaussianBlur(x, (11, 11), 1.5, borderType=cv2.BORDER_REFLECT)


def score_one_scale(frames, result):
    mu = [window(f) for f in frames]
    var = [np.maximum(window(f * f) - m * m, 0.0) for f, m in zip(frames, mu)]
    sig = [np.sqrt(v) for v in var]
    c_hat = np.max(np.stack(sig), axis=0)
    a = [s ** 3 for s in sig]  # c_k^4 / c_k: the weight of each frame's (x_k - mean_k)
    muy = window(result)
    vary = np.maximum(window(result * result) - muy * muy, 0.0)
    cov_y = np.zeros_like(muy)
    norm2 = np.zeros_like(muy)
    for j, fj in enumerate(frames):
        cov_y += a[j] * (window(fj * result) - mu[j] * muy)
        norm2 += a[j] * a[j] * var[j]
        for k in range(j + 1, len(frames)):
            norm2 += 2.0 * a[j] * a[k] * (window(fj * frames[k]) - mu[j] * mu[k])
    norm = np.sqrt(np.maximum(norm2, 0.0))
    cov = np.where(norm > 1e-12, c_hat * cov_y / np.maximum(norm, 1e-12), 0.0)
    q = (2.0 * cov + K2) / (c_hat * c_hat + vary + K2)
    return float(q.mean())


def half(x):
    h, w = x.shape[0] // 2 * 2, x.shape[1] // 2 * 2
    x = x[:h, :w]
    return 0.25 * (x[0::2, 0::2] + x[1::2, 0::2] + x[0::2, 1::2] + x[1::2, 1::2])


def mef_ssim(frames, result):
    total = 1.0
    for level, beta in enumerate(BETAS):
        if level:
            frames = [half(f) for f in frames]
            result = half(result)
        total *= max(score_one_scale(frames, result), 1e-6) ** beta
    return total


def main(argv):
    scale, as_json = 1.0, False
    if '--scale' in argv:
        i = argv.index('--scale')
        scale = float(argv[i + 1])
        del argv[i:i + 2]
    if '--json' in argv:
        argv.remove('--json')
        as_json = True
    if '--' not in argv:
        sys.exit(__doc__)
    cut = argv.index('--')
    frame_paths, result_paths = argv[:cut], argv[cut + 1:]
    if len(frame_paths) < 2 or not result_paths:
        sys.exit(__doc__)
    frames = [grey(read(p, scale)) for p in frame_paths]
    for path in result_paths:
        img = read(path, scale)
        if img.shape[:2] != frames[0].shape:
            img = cv2.resize(img, (frames[0].shape[1], frames[0].shape[0]), interpolation=cv2.INTER_AREA)
        y = grey(img)
        linear = (np.clip(y / 255.0, 0, 1)) ** 2.2
        figures = {
            'result': path,
            'mef_ssim': round(mef_ssim(frames, y), 4),
            'mean_luminance': round(float(linear.mean()), 4),
            'mean_grey': round(float(y.mean() / 255.0), 4),
            'black_share': round(float((img.max(axis=2) < 2.0).mean()), 4),
        }
        if as_json:
            print(json.dumps(figures))
        else:
            print('%-40s MEF-SSIM %.4f  mean grey %.3f  mean luminance %.3f  black %.1f %%' %
                  (path.split('/')[-1], figures['mef_ssim'], figures['mean_grey'], figures['mean_luminance'],
                   100 * figures['black_share']))


if __name__ == '__main__':
    main(sys.argv[1:])
