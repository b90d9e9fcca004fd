#include "engine/storage/json_text.h"

namespace engine {

namespace {

using nlohmann::json;

// Walks the text again after a failed parse only to hear where it failed.
class ErrorListener final : public nlohmann::json_sax<json> {
  public:
    std::string message;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        message = ex.what();
        return false;
    }
};

}  // namespace

std::optional<json> parse_json_text(std::string_view text, std::string& error) {
    json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (!document.is_discarded()) return document;
    ErrorListener listener;
    json::sax_parse(text.begin(), text.end(), &listener);
    // The library says "[json.exception.parse_error.101] parse error at line 3, column 5:
    // syntax error ...; last read: '...'": keep from the line on, and not the whole of a
    // long last token.
    std::string where = listener.message;
    if (const std::size_t at = where.find("at line "); at != std::string::npos) where.erase(0, at);
    constexpr std::size_t longest = 160;
    if (where.size() > longest) where = where.substr(0, longest) + "...";
    error = "malformed JSON " + (where.empty() ? std::string("(no further detail)") : where);
    return std::nullopt;
}

}  // namespace engine
