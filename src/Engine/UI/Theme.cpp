/*
 * The constructor reads the theme into maps, and the lookups then answer from those maps and add
 * to them. A lookup that misses stores an entry before it returns, so asking again costs a search
 * and no second load or parse. Callers get references or pointers into the maps, except for inline
 * colours. These stay valid as entries are added, because neither kind of map moves its elements
 * and no method here erases any.
 */
#include "Engine/UI/Theme.h"

#include "Engine/Render/Picture.h"

namespace Velkor {
namespace {

constexpr std::string_view File = "Theme.json";

struct ThemeFile {
    std::string font;
    std::vector<std::string> inlineSprites;
    Json colors, panels, texts;

    FIELDS(font, inlineSprites, colors, panels, texts)
};
REGISTER_ASSET(ThemeFile, "Theme")

/// A style starts as a copy of the earlier one that its "base" names.
template <class Style>
void ReadStyles(std::unordered_map<std::string, Style>& styles, const Json& json) {
    Reader reader(File, Strictness::Strict);
    for (const auto& [name, entry] : Detail::ReadMembers(json, reader)) {
        const Reader::Step step(reader, name, entry.line);
        Json::Object members = Detail::ReadMembers(entry, reader);
        Style style;
        if (const Json* base = entry.Find("base")) {
            // A style enters the map at the end of its turn, so one whose name is new cannot be
            // its own base. A base that is not a string fails like an unknown name. The copy below
            // relies on Fail not returning, since `found` may be the end.
            const auto found = base->If<std::string>() ? styles.find(*base->If<std::string>()) : styles.end();
            if (found == styles.end())
                reader.Fail("its base must name a style above it");
            style = found->second;
            // The style types have no field of this name, so it is taken out before the other
            // members are read over the copy.
            std::erase_if(members, [](const auto& member) { return member.first == "base"; });
        }
        ReadValue(style, Json(std::move(members)), reader);
        styles[name] = std::move(style);
    }
}

template <class Style>
const Style& StyleOf(std::unordered_map<std::string, Style>& styles, const std::string& name) {
    const auto [entry, isNew] = styles.try_emplace(name);
    if (isNew)
        Log::Error("The theme has no style \"{}\"", name);
    return entry->second;
}

} // namespace

Theme::Theme() {
    const auto file =
        ParseJson<ThemeFile>(Runtime::Get<Resources>().ReadText("Theme", ".json"), File, Strictness::Strict);
    // The optional is filled whether or not the font loads, so Typeface() can dereference it
    // afterwards.
    if (!_font.emplace(file.font).IsLoaded())
        Log::Error("The font {} cannot be read", file.font);
    ReadStyles(_panels, file.panels);
    ReadStyles(_texts, file.texts);
    // The key is the position written as text: the first sprite of the list answers to "0".
    for (size_t i = 0; i < file.inlineSprites.size(); ++i)
        _inlineSprites.emplace(std::to_string(i), file.inlineSprites[i]);
}

const PanelStyle* Theme::PanelOf(const Sprite& sprite, bool disabled) {
    if (!sprite.IsPanel())
        return nullptr;
    const PanelStyle& panel = StyleOf(_panels, sprite.Name());
    // The second lookup may add an entry while `panel` is still in use, which an unordered_map
    // allows. A panel that names no disabled one stands in for itself.
    return disabled && !panel.disabled.empty() ? &StyleOf(_panels, panel.disabled) : &panel;
}

const TextLook& Theme::LookOf(const TextStyle& style) {
    return StyleOf(_texts, style.name);
}

const std::shared_ptr<const Picture>& Theme::PictureAt(const std::string& path) {
    const auto [entry, isNew] = _pictures.try_emplace(path);
    std::shared_ptr<const Picture>& picture = entry->second;
    // The entry is there before the load, so a path that ends up null is not tried again.
    if (isNew)
        Guarded([&] { picture = Asset<Picture>(path).Shared(); });
    return picture;
}

const Sprite& Theme::InlineSprite(std::string_view value) {
    auto found = _inlineSprites.find(value);
    if (found == _inlineSprites.end()) {
        // "coin" becomes "Icons/coin", while "Art/coin" is kept as it is.
        const bool isPath = value.find('/') != value.npos;
        found = _inlineSprites.emplace(value, fmt::format("{}{}", isPath ? "" : "Icons/", value)).first;
    }
    return found->second;
}

Color Theme::InlineColor(std::string_view value) {
    auto found = _inlineColors.find(value);
    if (found == _inlineColors.end()) {
        // The default colour goes in first and remains if the value cannot be parsed.
        found = _inlineColors.emplace(value, Color()).first;
        Guarded([&] { found->second = ParseColor(value); });
    }
    return found->second;
}

void FieldCodec<TextStyle>::Read(TextStyle& style, const Json& json, Reader& reader) {
    ReadValue(style.name, json, reader);
    if (!Theme::Current().HasText(style.name))
        reader.Fail(fmt::format("the theme has no text style \"{}\"", style.name));
}

} // namespace Velkor
