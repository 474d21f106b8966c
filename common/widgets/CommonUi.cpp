// Placeholder translation unit so the widget helper library always has a source.
namespace CommonUi {
void Anchor() {}
} // namespace CommonUi
