#include "platform/sdl/SurfacePixels.h"

#include "platform/sdl/RectMath.h"

#include <algorithm>
#include <cstring>

// The browser's build takes the web's own 128-bit steps: SSE2 there is only translated to them,
// and its 16-bit high multiply and its copies through the page's script cost several of theirs.
#if defined(__wasm_simd128__)
#define LL_BLEND_WASM 1
#include <wasm_simd128.h>
#elif defined(__SSE2__)
#define LL_BLEND_SSE2 1
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace ll::SurfacePixels {
namespace {

Uint32* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}
const Uint32* Row(const SDL_Surface* surface, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
}

// round(x / 255) for x up to 65,152.
constexpr Uint32 Div255(Uint32 x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// One pixel of straight colour s at alpha a (0 … 255) over d; the canvas stays as opaque as it was.
Uint32 BlendPixel(Uint32 s, Uint32 d, Uint32 a) {
    Uint32 out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const Uint32 sc = (s >> shift) & 0xFF;
        const Uint32 dc = (d >> shift) & 0xFF;
        out |= Div255(sc * a + dc * (255 - a)) << shift;
    }
    const Uint32 da = d >> 24;
    return out | (Div255(255 * a + da * (255 - a)) << 24);
}

#if defined(LL_BLEND_SSE2)
// The same for four pixels; alphas holds each pixel's alpha in both 16-bit halves of its lane.
// (r + (r >> 8)) >> 8 with r = x + 128 is exactly the top half of r × 257: one multiply for three steps.
__m128i Div255x8(__m128i x) { return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257)); }

__m128i BlendHalf(__m128i s, __m128i d, __m128i a) {
    const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return Div255x8(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, inverse)));
}

// Alphas of four pixels spread to every 16-bit channel of two registers of two pixels.
void SpreadAlphas(__m128i alphas32, __m128i& low, __m128i& high) {
    // alphas32: one alpha (0 … 255) in the low byte of each 32-bit lane.
    const __m128i a16 = _mm_or_si128(alphas32, _mm_slli_epi32(alphas32, 16));  // a in both halves
    low = _mm_unpacklo_epi32(a16, a16);
    high = _mm_unpackhi_epi32(a16, a16);
}

// s and d: four pixels each; alphas32: the alpha to blend each with. The destination's
// alpha channel blends with 255, so an opaque canvas stays opaque.
[[gnu::always_inline]] inline __m128i Blend4(__m128i s, __m128i d, __m128i alphas32) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i sOpaque = _mm_or_si128(s, _mm_set1_epi32(static_cast<int>(0xFF000000U)));
    __m128i aLow;
    __m128i aHigh;
    SpreadAlphas(alphas32, aLow, aHigh);
    const __m128i low = BlendHalf(_mm_unpacklo_epi8(sOpaque, zero), _mm_unpacklo_epi8(d, zero), aLow);
    const __m128i high = BlendHalf(_mm_unpackhi_epi8(sOpaque, zero), _mm_unpackhi_epi8(d, zero), aHigh);
    return _mm_packus_epi16(low, high);
}
#endif

#if defined(LL_BLEND_WASM)
// The same sums four pixels a step in the browser. round(x / 255) in each 16-bit lane by shifts,
// (r + (r >> 8)) >> 8 with r = x + 128, which is what the high multiply elsewhere comes to.
inline v128_t Div255x8(v128_t x) {
    const v128_t r = wasm_i16x8_add(x, wasm_i16x8_splat(128));
    return wasm_u16x8_shr(wasm_i16x8_add(r, wasm_u16x8_shr(r, 8)), 8);
}

// Two pixels' channels at 16 bits, s over d, each at the alpha of its pixel in a.
inline v128_t BlendHalf(v128_t s, v128_t d, v128_t a) {
    const v128_t inverse = wasm_i16x8_sub(wasm_i16x8_splat(255), a);
    return Div255x8(wasm_i16x8_add(wasm_i16x8_mul(s, a), wasm_i16x8_mul(d, inverse)));
}

// alphas: one alpha (0 … 255) in each 32-bit lane. The destination's alpha channel blends with
// 255, so an opaque canvas stays opaque.
inline v128_t Blend4(v128_t s, v128_t d, v128_t alphas) {
    const v128_t sOpaque = wasm_v128_or(s, wasm_i32x4_splat(static_cast<int>(0xFF000000U)));
    const v128_t spread = wasm_i32x4_mul(alphas, wasm_i32x4_splat(0x01010101));  // the alpha in every channel
    const v128_t low =
        BlendHalf(wasm_u16x8_extend_low_u8x16(sOpaque), wasm_u16x8_extend_low_u8x16(d), wasm_u16x8_extend_low_u8x16(spread));
    const v128_t high =
        BlendHalf(wasm_u16x8_extend_high_u8x16(sOpaque), wasm_u16x8_extend_high_u8x16(d), wasm_u16x8_extend_high_u8x16(spread));
    return wasm_u8x16_narrow_i16x8(low, high);
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
// The same blends eight pixels a step where the processor has AVX2 (most desktops since
// 2013); the sums are those of the four-pixel path, so the pixels come out the same.
#define LL_BLEND_AVX2 1
[[gnu::target("avx2")]] inline __m256i Div255x16(__m256i x) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

[[gnu::target("avx2")]] inline __m256i BlendHalf16(__m256i s16, __m256i d16, __m256i a) {
    const __m256i inverse = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    return Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(s16, a), _mm256_mullo_epi16(d16, inverse)));
}

[[gnu::target("avx2")]] inline __m256i Blend8(__m256i s, __m256i d, __m256i alphas32) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i sOpaque = _mm256_or_si256(s, _mm256_set1_epi32(static_cast<int>(0xFF000000U)));
    const __m256i a16 = _mm256_or_si256(alphas32, _mm256_slli_epi32(alphas32, 16));
    const __m256i low =
        BlendHalf16(_mm256_unpacklo_epi8(sOpaque, zero), _mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi32(a16, a16));
    const __m256i high =
        BlendHalf16(_mm256_unpackhi_epi8(sOpaque, zero), _mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi32(a16, a16));
    return _mm256_packus_epi16(low, high);
}

// Lanes below count (at most 8) set: the last, short group of a row is loaded and stored
// through it, so narrow pictures (edges, strokes) do not fall to the slower paths.
[[gnu::target("avx2")]] inline __m256i FirstLanes(int count) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// The alphas of eight pixels times the copy's alpha, one in the low byte of each lane.
[[gnu::target("avx2")]] inline __m256i Alphas8(__m256i s, Uint32 alpha) {
    const __m256i a = _mm256_and_si256(_mm256_srli_epi32(s, 24), _mm256_set1_epi32(0xFF));
    return alpha == 255 ? a : Div255x16(_mm256_mullo_epi16(a, _mm256_set1_epi16(static_cast<short>(alpha))));
}

// Blends every pixel of the row, eight a step.
[[gnu::target("avx2")]] void BlendRowAvx2(const Uint32* src, Uint32* dst, int count, Uint32 alpha) {
    const __m256i alphaMask = _mm256_set1_epi32(0xFF);
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
        const __m256i a = Alphas8(s, alpha);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, _mm256_setzero_si256())) == -1) continue;
        auto* out = reinterpret_cast<__m256i*>(dst + x);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alphaMask)) == -1) {
            _mm256_storeu_si256(out, s);
            continue;
        }
        _mm256_storeu_si256(out, Blend8(s, _mm256_loadu_si256(out), a));
    }
    if (x == count) return;
    const __m256i lanes = FirstLanes(count - x);
    const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + x), lanes);
    const __m256i a = Alphas8(s, alpha);
    const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + x), lanes);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + x), lanes, Blend8(s, d, a));
}

// Eight pixels d under a colour whose share (s × a + 128 per channel) and 255 - a are given.
[[gnu::target("avx2")]] inline __m256i FillMix8(__m256i d, __m256i share, __m256i inverse) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i k257 = _mm256_set1_epi16(257);
    const __m256i low = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), inverse), share);
    const __m256i high = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), inverse), share);
    return _mm256_packus_epi16(_mm256_mulhi_epu16(low, k257), _mm256_mulhi_epu16(high, k257));
}

// The colour's share worked out once, as in BlendFillRow; every pixel of the row, eight a step.
[[gnu::target("avx2")]] void BlendFillRowAvx2(Uint32 colour, Uint32 alpha, Uint32* dst, int count) {
    const __m256i s16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour | 0xFF000000U)), _mm256_setzero_si256());
    const __m256i share =
        _mm256_add_epi16(_mm256_mullo_epi16(s16, _mm256_set1_epi16(static_cast<short>(alpha))), _mm256_set1_epi16(128));
    const __m256i inverse = _mm256_set1_epi16(static_cast<short>(255 - alpha));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        auto* out = reinterpret_cast<__m256i*>(dst + x);
        _mm256_storeu_si256(out, FillMix8(_mm256_loadu_si256(out), share, inverse));
    }
    if (x == count) return;
    const __m256i lanes = FirstLanes(count - x);
    auto* out = reinterpret_cast<int*>(dst + x);
    _mm256_maskstore_epi32(out, lanes, FillMix8(_mm256_maskload_epi32(out, lanes), share, inverse));
}

// An opaque fill is as many stores as it takes: here eight pixels a store.
[[gnu::target("avx2")]] void FillRowAvx2(Uint32* dst, int count, Uint32 pixel) {
    const __m256i v = _mm256_set1_epi32(static_cast<int>(pixel));
    int x = 0;
    for (; x + 32 <= count; x += 32) {
        auto* out = reinterpret_cast<__m256i*>(dst + x);
        _mm256_storeu_si256(out, v);
        _mm256_storeu_si256(out + 1, v);
        _mm256_storeu_si256(out + 2, v);
        _mm256_storeu_si256(out + 3, v);
    }
    for (; x + 8 <= count; x += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), v);
    if (x < count) _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + x), FirstLanes(count - x), v);
}

bool narrowSteps = false;

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return has && !narrowSteps;
}
#endif

// Blends count pixels of src (their alpha times alpha) over dst.
void BlendRow(const Uint32* src, Uint32* dst, int count, Uint32 alpha) {
#if defined(LL_BLEND_AVX2)
    if (HasAvx2()) {
        BlendRowAvx2(src, dst, count, alpha);
        return;
    }
#endif
    int x = 0;
#if defined(LL_BLEND_WASM)
    const v128_t opaque = wasm_i32x4_splat(0xFF);
    const v128_t modulation = wasm_i16x8_splat(static_cast<int16_t>(alpha));
    for (; x + 4 <= count; x += 4) {
        const v128_t s = wasm_v128_load(src + x);
        v128_t a = wasm_u32x4_shr(s, 24);
        if (alpha != 255) a = Div255x8(wasm_i16x8_mul(a, modulation));
        if (!wasm_v128_any_true(a)) continue;  // nothing shows: the canvas is left alone
        if (wasm_i32x4_all_true(wasm_i32x4_eq(a, opaque))) {
            wasm_v128_store(dst + x, s);
            continue;
        }
        wasm_v128_store(dst + x, Blend4(s, wasm_v128_load(dst + x), a));
    }
#elif defined(LL_BLEND_SSE2)
    const __m128i alphaMask = _mm_set1_epi32(0xFF);
    const __m128i modulation = _mm_set1_epi16(static_cast<short>(alpha));
    for (; x + 4 <= count; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        __m128i a = _mm_and_si128(_mm_srli_epi32(s, 24), alphaMask);
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128()));
        if (clear == 0xFFFF) continue;  // nothing shows: the canvas is left alone
        if (alpha == 255) {
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), s);
                continue;
            }
        } else {
            a = Div255x8(_mm_mullo_epi16(a, modulation));
        }
        __m128i* out = reinterpret_cast<__m128i*>(dst + x);
        _mm_storeu_si128(out, Blend4(s, _mm_loadu_si128(out), a));
    }
#endif
    for (; x < count; ++x) {
        const Uint32 a = alpha == 255 ? src[x] >> 24 : Div255((src[x] >> 24) * alpha);
        if (a == 0) continue;
        dst[x] = a == 255 ? src[x] | 0xFF000000U : BlendPixel(src[x], dst[x], a);
    }
}

// Writes count pixels of one opaque colour (the compiler leaves a plain loop one pixel a step).
void FillRow(Uint32* dst, int count, Uint32 pixel) {
#if defined(LL_BLEND_AVX2)
    if (HasAvx2()) {
        FillRowAvx2(dst, count, pixel);
        return;
    }
#endif
    int x = 0;
#if defined(LL_BLEND_WASM)
    const v128_t v = wasm_i32x4_splat(static_cast<int>(pixel));
    for (; x + 16 <= count; x += 16) {
        wasm_v128_store(dst + x, v);
        wasm_v128_store(dst + x + 4, v);
        wasm_v128_store(dst + x + 8, v);
        wasm_v128_store(dst + x + 12, v);
    }
    for (; x + 4 <= count; x += 4) wasm_v128_store(dst + x, v);
#elif defined(LL_BLEND_SSE2)
    const __m128i v = _mm_set1_epi32(static_cast<int>(pixel));
    for (; x + 16 <= count; x += 16) {
        auto* out = reinterpret_cast<__m128i*>(dst + x);
        _mm_storeu_si128(out, v);
        _mm_storeu_si128(out + 1, v);
        _mm_storeu_si128(out + 2, v);
        _mm_storeu_si128(out + 3, v);
    }
    for (; x + 4 <= count; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), v);
#endif
    for (; x < count; ++x) dst[x] = pixel;
}

// Blends count pixels of one colour at one alpha over dst.
void BlendFillRow(Uint32 colour, Uint32 alpha, Uint32* dst, int count) {
#if defined(LL_BLEND_AVX2)
    if (HasAvx2()) {
        BlendFillRowAvx2(colour, alpha, dst, count);
        return;
    }
#endif
    int x = 0;
#if defined(LL_BLEND_WASM)
    // As below: the colour's share once, then per pixel d × (255 - a) added.
    const v128_t s16 = wasm_u16x8_extend_low_u8x16(wasm_i32x4_splat(static_cast<int>(colour | 0xFF000000U)));
    const v128_t share =
        wasm_i16x8_add(wasm_i16x8_mul(s16, wasm_i16x8_splat(static_cast<int16_t>(alpha))), wasm_i16x8_splat(128));
    const v128_t inverse = wasm_i16x8_splat(static_cast<int16_t>(255 - alpha));
    const auto half = [&](v128_t d16) {
        const v128_t r = wasm_i16x8_add(wasm_i16x8_mul(d16, inverse), share);
        return wasm_u16x8_shr(wasm_i16x8_add(r, wasm_u16x8_shr(r, 8)), 8);
    };
    for (; x + 4 <= count; x += 4) {
        const v128_t d = wasm_v128_load(dst + x);
        wasm_v128_store(dst + x,
                        wasm_u8x16_narrow_i16x8(half(wasm_u16x8_extend_low_u8x16(d)), half(wasm_u16x8_extend_high_u8x16(d))));
    }
#elif defined(LL_BLEND_SSE2)
    // The colour's share is the same for every pixel: s × a + 128 once, then per pixel
    // only d × (255 - a) is added (the same sums Blend4 makes, so the same pixels).
    const __m128i zero = _mm_setzero_si128();
    const __m128i s16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour | 0xFF000000U)), zero);
    const __m128i share = _mm_add_epi16(_mm_mullo_epi16(s16, _mm_set1_epi16(static_cast<short>(alpha))), _mm_set1_epi16(128));
    const __m128i inverse = _mm_set1_epi16(static_cast<short>(255 - alpha));
    const auto half = [&](__m128i d16) {
        return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(d16, inverse), share), _mm_set1_epi16(257));
    };
    for (; x + 4 <= count; x += 4) {
        __m128i* out = reinterpret_cast<__m128i*>(dst + x);
        const __m128i d = _mm_loadu_si128(out);
        _mm_storeu_si128(out, _mm_packus_epi16(half(_mm_unpacklo_epi8(d, zero)), half(_mm_unpackhi_epi8(d, zero))));
    }
#endif
    for (; x < count; ++x) dst[x] = BlendPixel(colour, dst[x], alpha);
}

// Copies count pixels. The browser's library copies a row of more than 128 through the page's
// script, which costs more than the copy: there the row goes 16 pixels a step.
void CopyRow(Uint32* dst, const Uint32* src, int count) {
#if defined(LL_BLEND_WASM)
    int x = 0;
    for (; x + 16 <= count; x += 16) {
        const v128_t a = wasm_v128_load(src + x);
        const v128_t b = wasm_v128_load(src + x + 4);
        const v128_t c = wasm_v128_load(src + x + 8);
        const v128_t d = wasm_v128_load(src + x + 12);
        wasm_v128_store(dst + x, a);
        wasm_v128_store(dst + x + 4, b);
        wasm_v128_store(dst + x + 8, c);
        wasm_v128_store(dst + x + 12, d);
    }
    for (; x + 4 <= count; x += 4) wasm_v128_store(dst + x, wasm_v128_load(src + x));
    for (; x < count; ++x) dst[x] = src[x];
#else
    std::memcpy(dst, src, static_cast<size_t>(count) * sizeof(Uint32));
#endif
}

// The part of to inside the surface, and how far its top left moved.
bool Cut(const SDL_Surface* target, const SDL_Rect& to, SDL_Rect& cut) {
    cut = RectMath::Overlap(to, {0, 0, target->w, target->h});
    return cut.w > 0;
}

}  // namespace

void Fill(SDL_Surface* target, const SDL_Rect& rect, SDL_Color color) {
    SDL_Rect cut;
    if (color.a == 0 || !Cut(target, rect, cut)) return;
    const Uint32 pixel = (Uint32{color.a} << 24) | (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        Uint32* row = Row(target, y) + cut.x;
        if (color.a == 255)
            FillRow(row, cut.w, pixel);
        else
            BlendFillRow(pixel, color.a, row, cut.w);
    }
}

namespace {

// The part of to inside both surfaces, with sx and sy moved to match; false when nothing is left.
bool CutCopy(const SDL_Surface* source, int& sx, int& sy, const SDL_Surface* target, const SDL_Rect& to, SDL_Rect& cut) {
    if (!Cut(target, to, cut)) return false;
    sx += cut.x - to.x;
    sy += cut.y - to.y;
    cut.w = std::min(cut.w, source->w - sx);
    cut.h = std::min(cut.h, source->h - sy);
    return sx >= 0 && sy >= 0 && cut.w > 0 && cut.h > 0;
}

}  // namespace

void Copy(const SDL_Surface* source, int sx, int sy, SDL_Surface* target, const SDL_Rect& to, Uint8 alpha, bool blend) {
    SDL_Rect cut;
    if ((blend && alpha == 0) || !CutCopy(source, sx, sy, target, to, cut)) return;
    for (int y = 0; y < cut.h; ++y) {
        const Uint32* from = Row(source, sy + y) + sx;
        Uint32* row = Row(target, cut.y + y) + cut.x;
        if (blend)
            BlendRow(from, row, cut.w, alpha);
        else
            CopyRow(row, from, cut.w);
    }
}

std::vector<Span> Differing(const SDL_Surface* surface, Uint32 pixel) {
    std::vector<Span> spans(static_cast<size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        const Uint32* row = Row(surface, y);
        int first = 0;
        int end = surface->w;
        while (first < end && row[first] == pixel) ++first;
        while (end > first && row[end - 1] == pixel) --end;
        spans[static_cast<size_t>(y)] = {first, end};
    }
    return spans;
}

void CopySpans(const SDL_Surface* source, const std::vector<Span>& spans, int sx, int sy, SDL_Surface* target,
               const SDL_Rect& to) {
    SDL_Rect cut;
    if (!CutCopy(source, sx, sy, target, to, cut)) return;
    for (int y = 0; y < cut.h; ++y) {
        const Span& span = spans[static_cast<size_t>(sy + y)];
        const int first = std::max(span.first, sx);
        const int end = std::min(span.end, sx + cut.w);
        if (first >= end) continue;
        CopyRow(Row(target, cut.y + y) + cut.x + (first - sx), Row(source, sy + y) + first, end - first);
    }
}

void TakeNarrowSteps(bool narrow) {
#if defined(LL_BLEND_AVX2)
    narrowSteps = narrow;
#else
    (void)narrow;
#endif
}

}  // namespace ll::SurfacePixels
