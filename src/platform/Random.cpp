/*
 * A xorshift generator with one process-wide state of four 32-bit words; every draw goes through
 * NextU32(). The same seed and the same calls therefore repeat the same sequence, and an extra
 * draw anywhere shifts all later results.
 */
#include "platform/Random.h"

namespace Platform {
namespace {

struct State {
    uint32_t s[4] = {123456789u, 362436069u, 521288629u, 88675123u};
};

State& S() {
    static State state;
    return state;
}

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::InitState(uint32_t seed) {
    uint64_t x = seed;
    State& st = S();
    for (int i = 0; i < 4; i += 2) {
        uint64_t v = SplitMix(x);
        st.s[i] = static_cast<uint32_t>(v);
        st.s[i + 1] = static_cast<uint32_t>(v >> 32);
    }
    // From an all-zero state the generator would return zero forever.
    if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;
}

void Random::Reset() {
    S() = State{};
}

uint32_t Random::NextU32() {
    State& st = S();
    uint32_t t = st.s[3];
    uint32_t s = st.s[0];
    st.s[3] = st.s[2];
    st.s[2] = st.s[1];
    st.s[1] = s;
    t ^= t << 11;
    t ^= t >> 8;
    st.s[0] = t ^ s ^ (s >> 19);
    return st.s[0];
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits because the full int range overflows an int. For Range(0, 10), a draw of
    // 2^31 gives (2^31 * 10) >> 32 = 5.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Multiply-shift mapping: no modulo bias worth speaking of for game ranges.
    uint64_t r = (static_cast<uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r));
}

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly; the largest draw gives exactly 1.
    return static_cast<float>(NextU32() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float min, float maxInclusive) {
    return min + (maxInclusive - min) * Value();
}

Vector3 Random::InsideUnitSphere() {
    // Retries points in the cube's corners, so the number of draws used varies.
    for (;;) {
        Vector3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (p.SqrLength() <= 1.f) return p;
    }
}

}  // namespace Platform
