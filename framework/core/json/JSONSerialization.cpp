#include "framework/core/json/JSONSerialization.h"

#include "framework/core/serialization/Serialization.h"

#include <cstring>

const char *JSONSerialization_errorString(int status) {
    switch (status) {
    case JSON_SERIALIZATION_ERROR_DUPLICATE_STRUCTURE_KEY:
        return "The structure key being written was already used in the same structure";
    case JSON_SERIALIZATION_ERROR_PARSE_FAILED:
        return "Provided file/string couldn't be parsed as JSON";
    case JSON_SERIALIZATION_ERROR_TOO_MANY_BITS:
        return "JSON array contains more subitems than number of bits in requested data type";
    case JSON_SERIALIZATION_ERROR_INCOMPLETE:
        return "writeTo<String|File|JSONNode> called without having properly terminated data serialization";
    case JSON_SERIALIZATION_ERROR_ARRAY_NOT_FULLY_READ:
        return "endArray called while there's still data to read";
    default:
        return Serialization_errorString(status);
    }
}

size_t JSONSerialization_memberIndex(const JSONNode *object, const char *key) {
    size_t index = 0;
    while (index < object->count && strcmp(object->subitems[index].key, key) != 0) {
        index++;
    }
    return index;
}
