#include "platform/io/BoundedJson.h"

#include <string>

#include "platform/Error.h"

namespace platform {

namespace {

using Json = nlohmann::json;
using DomBuilder = nlohmann::detail::json_sax_dom_parser<Json>;

// The library's own builder, stopped at the first array or object beyond the cap.
class BoundedBuilder : public DomBuilder {
 public:
  BoundedBuilder(Json& result, int maxDepth) : DomBuilder(result, true), maxDepth_(maxDepth) {}

  bool start_object(std::size_t elements) { return enter() && DomBuilder::start_object(elements); }
  bool start_array(std::size_t elements) { return enter() && DomBuilder::start_array(elements); }
  bool end_object() {
    --depth_;
    return DomBuilder::end_object();
  }
  bool end_array() {
    --depth_;
    return DomBuilder::end_array();
  }
  bool tooDeep() const { return tooDeep_; }

 private:
  bool enter() {
    if (++depth_ <= maxDepth_) return true;
    tooDeep_ = true;
    return false;
  }

  int maxDepth_;
  int depth_ = 0;
  bool tooDeep_ = false;
};

}  // namespace

Json parseBoundedJson(std::string_view text, int maxDepth, bool allowComments) {
  Json result;
  BoundedBuilder builder(result, maxDepth);
  try {
    Json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, allowComments);
  } catch (const Json::exception& e) {
    // A syntax error, and also a number too large to read ("out_of_range").
    throw PlatformError(std::string("not valid JSON: ") + e.what());
  }
  if (builder.tooDeep()) throw PlatformError("values nest deeper than " + std::to_string(maxDepth) + " levels");
  return result;
}

}  // namespace platform
