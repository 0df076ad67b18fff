#pragma once
// Display renderers of exposures and weights: an RGB picture scaled into 32-bit display pixels
// (0xFFRRGGBB), optionally through the HDR display gamma or with the limit-pixel colours; a weight
// map as a grey picture; the weight-colour view, in which up to three exposures' weights tint red,
// green and blue; and the magnifier grid.
//
// Rescale arguments are the nine floats of MP_Display.h (W, H, Pd, Ps, Hs, x0, y0, x1, y1). Sampling
// is nearest-neighbour: row j reads source row trunc(y0 + j sy); column i reads (a + i d) >> 14 with
// a = trunc(x0 * 16384), d = trunc(sx * 16384). Samples are clamped into the source.
// Nothing is written when a required buffer is null or W or H is not above 0.
//
// Limit-pixel colour of (R, G, B): L4 = R + 2G + B, L = L4 >> 2; L > 57343: (255, 2047 - (L4 >> 7), 0);
// 8191 < L <= 57343: grey L4 >> 10; L <= 8191: (L4 >> 7, 0, 255).
// Manual weights m change an automatic weight w into w + 2 * MP_mwtemp_table[m + 32768].
// The display gamma table (65,536 entries, trunc((k / 65535)^g * 65535), g = MP_UI_GetHDRGammaValue)
// belongs to each call.

// Colour preview: limit-pixel colours when the engine's limit-pixel mode is on; else, with gamma,
// the high bytes of the gamma-mapped channels; else the high bytes.
void MP_UI_previewColor(const unsigned short* src, unsigned int* dst, bool gamma, float W, float H, float Pd, float Ps,
                        float Hs, float x0, float y0, float x1, float y1);
// The high bytes only (the benchmark window's view).
void MP_UI_previewColorSimple(const unsigned short* src, unsigned int* dst, float W, float H, float Pd, float Ps,
                              float Hs, float x0, float y0, float x1, float y1);
// Grey weight picture: u = (w + 2 offset(m)) >> 8; u < 0 black, u > 255 white, else grey u. The
// manual map may be null (no change).
void MP_UI_previewWeightmap(const unsigned short* weights, const short* manual, unsigned int* dst, float W, float H,
                            float Pd, float Ps, float Hs, float x0, float y0, float x1, float y1);
// Weight-colour view of a width x height destination (rows pitch apart) from a srcWidth x srcHeight
// picture: sample row trunc(min(Hs - 1, y0 + j (y1 - y0) / H)), column trunc(x0 + i (x1 - x0) / W);
// b = trunc(blend * 16384); weight k is 0 without its automatic map, else w + 2 offset(m) clamped to
// 0..65535 (w alone without a manual map). Red = (b w1 + (16384 - b) R) >> 22 and likewise green, blue,
// with R, G, B the picture's channels (gamma-mapped with the flag), or, in limit-pixel mode, the
// limit colour's bytes times 256 (the flag is then ignored).
void MP_UI_previewWeightmapFusion(int width, int height, int pitch, int srcWidth, int srcHeight,
                                  const unsigned short* src, float x0, float y0, float x1, float y1, float blend,
                                  const unsigned short* weights1, const unsigned short* weights2,
                                  const unsigned short* weights3, const short* manual1, const short* manual2,
                                  const short* manual3, unsigned int* dst, bool gamma);
// Magnifier grid of cellsX x cellsY cells of trunc(width / cellsX) x trunc(height / cellsY) pixels
// (destination pitch = width): inside a cell its colour (alpha 0xFF); on its one-pixel ring white
// where the ring touches the destination's outer edge or the cell is the centre cell
// (trunc(cellsX / 2), trunc(cellsY / 2)), else grey 0xFF2E2E2E.
void MP_UI_previewPixelGrid(int width, int height, int cellsX, int cellsY, const unsigned int* colours,
                            unsigned int* dst);

// The limit-pixel colour of one pixel as 0xFFRRGGBB.
unsigned int MP_LimitPixelColour(unsigned int r, unsigned int g, unsigned int b);
