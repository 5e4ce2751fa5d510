/*
 * Keeps one read/write position over a vector that writes grow as needed; SetPosition clamps
 * negative positions to zero.
 */
#include "tools/aqua-skin/byte_buffer.h"

#include <algorithm>
#include <cstring>

namespace orva::aqua {

std::size_t ByteBuffer::Read(void* buffer, std::size_t count) {
    // A position at or past the end reads nothing; e.g. 10 bytes, position 8, count 5 reads 2.
    const std::size_t n = position_ < bytes_.size() ? std::min(count, bytes_.size() - position_) : 0;
    if (n > 0) std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return n;
}

std::size_t ByteBuffer::Write(const void* buffer, std::size_t count) {
    // resize zero-fills any gap left by a seek beyond the end.
    if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
    if (count > 0) std::memcpy(bytes_.data() + position_, buffer, count);
    position_ += count;
    return count;
}

void ByteBuffer::SetPosition(std::int64_t position) { position_ = static_cast<std::size_t>(std::max<std::int64_t>(0, position)); }

}  // namespace orva::aqua
