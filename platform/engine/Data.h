// An owned byte buffer.
#pragma once

#include <sys/types.h>

namespace cocos2d {

class Data {
 public:
  static const Data Null;

  Data() = default;
  Data(const Data& other);
  Data(Data&& other) noexcept;
  ~Data();
  Data& operator=(const Data& other);
  Data& operator=(Data&& other) noexcept;

  bool isNull() const { return _bytes == nullptr || _size == 0; }
  ssize_t getSize() const { return _size; }
  unsigned char* getBytes() const { return _bytes; }

  // Copies the bytes into a fresh malloc'd buffer; a failed allocation leaves the Data null.
  void copy(const unsigned char* bytes, ssize_t size);
  // Takes ownership of a malloc'd buffer.
  void fastSet(unsigned char* bytes, ssize_t size);
  void clear();
  // Hands the buffer to the caller (who frees it) and leaves the Data null.
  unsigned char* takeBuffer(ssize_t* size = nullptr);

 private:
  unsigned char* _bytes = nullptr;
  ssize_t _size = 0;
};

}  // namespace cocos2d
