// Particle definitions as a pack or a mod may hold them: the property-list reader, the
// embedded picture (base64, then gzip or zlib, then PNG) and a few frames of the emitter.
//
// The first byte picks the layer the rest of the input stands for, so that the fuzzer can
// change each layer directly rather than through the checksums of the layers around it:
//   'G'  the packed picture: put into a definition as base64;
//   'P'  the picture itself: its chunks' CRCs are put right, then it is gzipped and put in;
//   else the whole file, as it is.
#include "engine/particles.h"
#include "engine/picture_file.h"
#include "tests/encode_base64.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

std::string base64(const Bytes& in) {
    return testing_support::encodeBase64(in);
}

Bytes gzip(const Bytes& in) {
    z_stream zs{};
    if (deflateInit2(&zs, 1, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
    Bytes out(deflateBound(&zs, static_cast<uLong>(in.size())));
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    if (deflate(&zs, Z_FINISH) != Z_STREAM_END) std::abort();
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// A decoder refuses a chunk whose CRC is wrong, which would hide everything past it.
void fixChunkCrcs(Bytes& png) {
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::uint32_t len =
            (std::uint32_t(png[at]) << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
        if (len > png.size() - at - 12) return;
        const std::size_t crcAt = at + 8 + len;
        const uLong crc = crc32(0, png.data() + at + 4, static_cast<uInt>(len + 4));
        for (int i = 0; i < 4; ++i)
            png[crcAt + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
        at = crcAt + 4;
    }
}

std::string definitionWith(const std::string& packed) {
    return "<plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><integer>20</integer>"
           "<key>particleLifespan</key><real>0.5</real>"
           "<key>textureImageData</key><string>" +
           packed + "</string></dict></plist>";
}

// Decodes the embedded picture the way the renderer does before it makes a texture: with the
// engine's own reader, which refuses an outsized picture before it reads a row.
void decodePicture(const Bytes& bytes) {
    std::string why;
    engine::decodePicture(bytes.data(), bytes.size(), &why);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text;
    if (size > 0 && (data[0] == 'G' || data[0] == 'P')) {
        Bytes layer(data + 1, data + size);
        if (data[0] == 'P') {
            fixChunkCrcs(layer);
            layer = gzip(layer);
        }
        text = definitionWith(base64(layer));
    } else {
        text.assign(reinterpret_cast<const char*>(data), size);
    }

    auto def = engine::parseParticleDefinition(text);
    if (!def) return 0;
    if (!def->textureData.empty()) decodePicture(def->textureData);

    // A short life for the emitter: a first frame, a long one, and one after it has stopped.
    engine::ParticleSystem emitter("fuzz.plist", std::move(*def));
    emitter.setPositionType(static_cast<engine::ParticleSystem::PositionType>(size % 3));
    emitter.update(1.0f / 60);
    emitter.update(0.5f);
    // Looked at, as a drawn frame does: the moving put off until then is done.
    (void)emitter.particles();
    emitter.stopSystem();
    emitter.update(1.0f / 60);
    (void)emitter.particles();
    return 0;
}
