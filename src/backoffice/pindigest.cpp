/*
 * Derives and compares PIN keys. key() turns the hex salt back into bytes and runs pbkdf2. pbkdf2
 * builds one Hmac whose constructor compresses the two key-padded blocks once; each iteration then
 * costs one mac(), which is two finish() calls starting from those saved states. finish() adds
 * SHA-256 padding around compress(), and writeDigest() writes the state out big-endian.
 * isWellFormed, newSalt and sameKey are separate helpers working on the PIN and the hex strings.
 */
#include "backoffice/pindigest.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <array>
#include <cstring>

namespace PinDigest {

namespace {

// SHA-256 (FIPS 180-4) and HMAC-SHA256 (RFC 2104), written out so that PBKDF2 can keep the
// keyed inner and outer states and spend two compressions per iteration: QPasswordDigestor
// computes the same key (the tests compare them) but restarts its HMAC every iteration and
// takes several times as long, too long for a PIN pad.
using State = std::array<quint32, 8>;

const quint32 RoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

const State InitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                            0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr int BlockBytes = 64;
constexpr int DigestBytes = 32;

inline quint32 rotr(quint32 x, int n)
{
    // Every call here passes an n between 2 and 25, never 0 or 32, where one of the shifts would
    // be undefined for a 32-bit value.
    return (x >> n) | (x << (32 - n));
}

void compress(State &state, const quint8 *block)
{
    quint32 w[64];
    // The 64 bytes are read as sixteen big-endian words; for example the bytes 01 02 03 04 give
    // 0x01020304.
    for (int i = 0; i < 16; ++i)
        w[i] = quint32(block[4 * i]) << 24 | quint32(block[4 * i + 1]) << 16 | quint32(block[4 * i + 2]) << 8 |
               quint32(block[4 * i + 3]);
    // Each further word is derived from four earlier ones; the additions wrap modulo 2^32 as
    // unsigned arithmetic.
    for (int i = 16; i < 64; ++i) {
        const quint32 s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const quint32 s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    quint32 a = state[0], b = state[1], c = state[2], d = state[3];
    quint32 e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        const quint32 t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + RoundConstants[i] + w[i];
        const quint32 t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The result is added into the state rather than replacing it, so the state carries over from
    // block to block; that is what lets Hmac keep a state after one block.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

void writeDigest(const State &state, quint8 *out)
{
    for (int i = 0; i < 8; ++i) {
        out[4 * i] = quint8(state[i] >> 24);
        out[4 * i + 1] = quint8(state[i] >> 16);
        out[4 * i + 2] = quint8(state[i] >> 8);
        out[4 * i + 3] = quint8(state[i]);
    }
}

// Hashes message after state has already taken `before` bytes (whole blocks).
void finish(State state, quint64 before, const quint8 *message, size_t length, quint8 *digest)
{
    size_t done = 0;
    // Whole blocks are compressed straight from message; only the last 0 to 63 bytes are copied
    // into tail.
    for (; length - done >= BlockBytes; done += BlockBytes)
        compress(state, message + done);
    quint8 tail[2 * BlockBytes] = {};
    const size_t rest = length - done;
    std::memcpy(tail, message + done, rest);
    tail[rest] = 0x80;
    // The rest, one marker byte and eight length bytes must fit: rest 32 (a digest, in mac's outer
    // step) gives 41 ≤ 64, so one block; rest 56 gives 65, so the padding spills into a second
    // block.
    const size_t tailBytes = rest + 9 <= BlockBytes ? BlockBytes : 2 * BlockBytes;
    // The length field counts the whole message, including the bytes already taken in; for the
    // outer HMAC step, (64 + 32) * 8 = 768 bits.
    const quint64 bits = (before + length) * 8;
    // The bit count goes big-endian into the last eight bytes; tail starts zeroed, so the bytes
    // between the marker and the length are zero.
    for (int i = 0; i < 8; ++i)
        tail[tailBytes - 1 - i] = quint8(bits >> (8 * i));
    compress(state, tail);
    if (tailBytes == 2 * BlockBytes)
        compress(state, tail + BlockBytes);
    writeDigest(state, digest);
}

// HMAC-SHA256 with the keyed pads already taken in.
struct Hmac {
    State inner;
    State outer;

    explicit Hmac(const QByteArray &key)
    {
        quint8 padded[BlockBytes] = {};
        // A key longer than one block is hashed first, and its 32-byte digest lands in the zeroed
        // buffer; a shorter key, such as a PIN of up to six digits, is copied and zero-padded.
        if (key.size() > BlockBytes)
            finish(InitialState, 0, reinterpret_cast<const quint8 *>(key.constData()), size_t(key.size()), padded);
        else
            std::memcpy(padded, key.constData(), size_t(key.size()));
        quint8 pad[BlockBytes];
        inner = InitialState;
        outer = InitialState;
        for (int i = 0; i < BlockBytes; ++i)
            pad[i] = padded[i] ^ 0x36;
        // Both padded blocks are compressed once here. finish takes the State by value, so mac()
        // starts from copies of these and each HMAC of a short message costs two compressions.
        compress(inner, pad);
        for (int i = 0; i < BlockBytes; ++i)
            pad[i] = padded[i] ^ 0x5c;
        compress(outer, pad);
    }

    void mac(const quint8 *message, size_t length, quint8 *out) const
    {
        quint8 innerDigest[DigestBytes];
        // BlockBytes is passed as `before` because each saved state has already taken its 64-byte
        // pad.
        finish(inner, BlockBytes, message, length, innerDigest);
        finish(outer, BlockBytes, innerDigest, DigestBytes, out);
    }
};

// PBKDF2 (RFC 8018) with HMAC-SHA256.
QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int iterations, int keyBytes)
{
    const Hmac hmac(password);
    QByteArray key;
    // The HMAC input is the salt followed by a four-byte big-endian block index, which is
    // rewritten in place for each block. KeyBytes (32) equals one digest, so for the key used here
    // the loop runs once.
    QByteArray first = salt + QByteArray(4, '\0');
    for (quint32 block = 1; key.size() < keyBytes; ++block) {
        quint8 *index = reinterpret_cast<quint8 *>(first.data()) + salt.size();
        index[0] = quint8(block >> 24);
        index[1] = quint8(block >> 16);
        index[2] = quint8(block >> 8);
        index[3] = quint8(block);
        quint8 u[DigestBytes];
        quint8 t[DigestBytes];
        hmac.mac(reinterpret_cast<const quint8 *>(first.constData()), size_t(first.size()), u);
        std::memcpy(t, u, DigestBytes);
        // Each round MACs the previous u and XORs the result into t. u is both input and output:
        // mac reads it fully into the inner digest before the outer finish writes it.
        for (int i = 1; i < iterations; ++i) {
            hmac.mac(u, DigestBytes, u);
            for (int j = 0; j < DigestBytes; ++j)
                t[j] ^= u[j];
        }
        key.append(reinterpret_cast<const char *>(t), DigestBytes);
    }
    // key grows in 32-byte steps, so left() trims the excess when keyBytes is not a multiple of
    // 32.
    return key.left(keyBytes);
}

} // namespace

bool isWellFormed(const QString &pin)
{
    // The length is checked first; then every character must be an ASCII 0 to 9, so digits from
    // other scripts are refused.
    if (pin.size() < 4 || pin.size() > 6)
        return false;
    for (const QChar c : pin) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString newSalt()
{
    // SaltBytes / 4 words of 32 bits fill exactly SaltBytes bytes; the hex form has twice as many
    // characters, 32 for 16 bytes.
    quint32 words[SaltBytes / 4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), SaltBytes).toHex());
}

QString key(const QString &pin, const QString &salt, int iterations)
{
    const QByteArray saltBytes = QByteArray::fromHex(salt.toLatin1());
    // fromHex skips characters that are not hex, so an empty result means the salt held no hex
    // digits. Such a salt, or a non-positive iteration count, gives an empty key, and sameKey
    // never matches an empty key.
    if (saltBytes.isEmpty() || iterations <= 0)
        return QString();
    return QString::fromLatin1(pbkdf2(pin.toUtf8(), saltBytes, iterations, KeyBytes).toHex());
}

bool sameKey(const QString &a, const QString &b)
{
    // Only the length can end the comparison early; after that every character is visited and the
    // differences are ORed, so the loop takes the same path wherever the strings differ.
    if (a.size() != b.size())
        return false;
    ushort difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= a.at(i).unicode() ^ b.at(i).unicode();
    // Two empty strings are not a match, so a missing stored key can never equal a missing
    // computed one.
    return difference == 0 && !a.isEmpty();
}

} // namespace PinDigest
