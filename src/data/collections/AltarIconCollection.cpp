/*
 * Turns a JSON data asset into a map from visual name to sprite name, returned by value.
 */
#include "src/data/collections/AltarIconCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

AltarIconCollection AltarIconCollection::Load(const std::string& path) {
    // The path is passed twice so that read errors can name the asset they came from.
    return FromJson(engine::DataAssets::Load(path), path);
}

AltarIconCollection AltarIconCollection::FromJson(const Json& document, const std::string& source) {
    AltarIconCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        RecordReader::NamedField<std::string>(doc, "altarIcons", collection.altarIcons);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
