/*
 * Turns an XML element into an Operation, with its name as the type and its attributes in a map.
 * Each child element becomes a Target through ReadTarget, which keeps the child's name, attributes
 * and text.
 */
#include "data/OperationXmlReader.h"

#include "data/VHXmlReading.h"

Operation OperationXmlReader::ReadOperation(pugi::xml_node node)
{
    Operation operation;
    operation.type = node.name();
    for (pugi::xml_attribute attribute : node.attributes())
        operation.attributes[attribute.name()] = attribute.value();
    for (pugi::xml_node child : ChildElements(node))
        operation.targets.push_back(ReadTarget(child));
    return operation;
}

Target OperationXmlReader::ReadTarget(pugi::xml_node node)
{
    Target target;
    // A node that is not an element gives an empty target.
    if (node.type() != pugi::node_element)
        return target;
    target.kind = node.name();
    // A target that holds elements has no text of its own.
    ElementText(node, target.text);
    for (pugi::xml_attribute attribute : node.attributes())
        target.attributes[attribute.name()] = attribute.value();
    return target;
}
