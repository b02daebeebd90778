// A small JSON writer for the script driver's reports: compact, one line, stable number format.
#pragma once

#include <string>
#include <string_view>

namespace app {

class Json {
  public:
    Json& beginObject();
    Json& endObject();
    Json& beginArray();
    Json& endArray();
    Json& key(std::string_view k);
    Json& value(std::string_view s);
    Json& value(const char* s) { return value(std::string_view(s)); }
    Json& value(const std::string& s) { return value(std::string_view(s)); }
    Json& value(bool b);
    Json& null();
    Json& value(int i) { return value(static_cast<long long>(i)); }
    Json& value(unsigned long i) { return value(static_cast<long long>(i)); }
    Json& value(long long i);
    // Shortest text that reads back as the same float.
    Json& value(float f);
    Json& value(double d);
    const std::string& str() const { return out_; }

  private:
    void separate();
    std::string out_;
    bool needComma_ = false;
};

} // namespace app
