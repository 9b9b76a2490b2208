/*
 * Builds the table of category icons from a data asset, with Load fetching the document and
 * FromJson reading it.
 */
#include "src/data/collections/UnitCategoryIconCollection.h"

#include "engine/assets/DataAssets.h"

namespace Code::Data::GameplayData {

UnitCategoryIconCollection UnitCategoryIconCollection::Load(const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path);
}

UnitCategoryIconCollection UnitCategoryIconCollection::FromJson(const Json& document,
                                                                const std::string& source) {
    UnitCategoryIconCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        // Reads categoryIcons as named entries with string values, unlike the row lists that go
        // through Field.
        RecordReader::NamedField<std::string>(doc, "categoryIcons", collection.categoryIcons);
    });
    return collection;
}

}  // namespace Code::Data::GameplayData
