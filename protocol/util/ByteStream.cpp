#include "protocol/util/ByteStream.h"

#include <algorithm>

#include "core/diagnostics/Error.h"

namespace pelluna {

void ByteStream::Seek(int64_t offset, SeekOrigin origin) {
  if (origin == SeekOrigin::Current) offset += static_cast<int64_t>(position);
  if (origin == SeekOrigin::End) offset += std::ssize(bytes);
  if (offset < 0) throw IoError("Cannot seek before the start of the stream");
  position = static_cast<size_t>(offset);
}

ByteView ByteStream::Unread() const { return ByteView(bytes).subspan(std::min(position, bytes.size())); }

ByteView ByteStream::Read(size_t count) {
  const ByteView taken = Unread().first(std::min(count, Unread().size()));
  position += taken.size();
  return taken;
}

void ByteStream::Write(ByteView source) {
  bytes.resize(std::max(bytes.size(), position + source.size()));
  std::copy(source.begin(), source.end(), bytes.begin() + static_cast<ptrdiff_t>(position));
  position += source.size();
}

}  // namespace pelluna
