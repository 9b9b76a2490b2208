/*
 * Turns a JSON asset into a map from ability name to sprite name, with loading by path ending in
 * the document reader.
 */
#include "src/data/collections/AbilityIconCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

AbilityIconCollection AbilityIconCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

AbilityIconCollection AbilityIconCollection::FromJson(const Json& document, const std::string& source) {
    AbilityIconCollection collection;
    // Fills a local collection, so a throw while reading never hands the caller a half-filled one.
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        RecordReader::NamedField<std::string>(doc, "abilityIcons", collection.abilityIcons);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
