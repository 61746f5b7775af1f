/*
 * Owns one malloc'd buffer: copying duplicates it, moving and takeBuffer pass it on, and clear
 * frees it with std::free, so a buffer given to fastSet must come from malloc.
 */
#include "Data.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace cocos2d {

const Data Data::Null;

Data::Data(const Data& other) { copy(other._bytes, other._size); }

// The source is left null, so its destructor frees nothing.
Data::Data(Data&& other) noexcept
    : _bytes(std::exchange(other._bytes, nullptr)), _size(std::exchange(other._size, 0)) {}

Data::~Data() { clear(); }

Data& Data::operator=(const Data& other) {
  if (this != &other) copy(other._bytes, other._size);
  return *this;
}

Data& Data::operator=(Data&& other) noexcept {
  if (this != &other) {
    clear();
    _bytes = std::exchange(other._bytes, nullptr);
    _size = std::exchange(other._size, 0);
  }
  return *this;
}

void Data::copy(const unsigned char* bytes, ssize_t size) {
  // Allocate before freeing: `bytes` may point into our own buffer.
  unsigned char* fresh = nullptr;
  if (bytes != nullptr && size > 0) {
    fresh = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(size)));
    if (fresh != nullptr) std::memcpy(fresh, bytes, static_cast<size_t>(size));
  }
  clear();
  // Null or non-positive input and a failed allocation all end here, with the old contents already
  // gone.
  if (fresh == nullptr) return;
  _bytes = fresh;
  _size = size;
}

void Data::fastSet(unsigned char* bytes, ssize_t size) {
  // Passing the current buffer again only changes the size; freeing it would leave the member
  // dangling.
  if (bytes != _bytes) std::free(_bytes);
  _bytes = bytes;
  _size = bytes ? size : 0;
}

void Data::clear() {
  std::free(_bytes);
  _bytes = nullptr;
  _size = 0;
}

unsigned char* Data::takeBuffer(ssize_t* size) {
  if (size) *size = _size;
  _size = 0;
  return std::exchange(_bytes, nullptr);
}

}  // namespace cocos2d
