import { ConverterPage } from "../dataFormats/ConverterPage";
import { xmlToJson } from "./xmlToJson";

export default function XmlToJson() {
  return (
    <ConverterPage
      inputLabel="XML Input"
      placeholder={'<root><item id="1">Hello</item></root>'}
      actionLabel="Convert to JSON"
      conversion={{ onPage: (input) => xmlToJson(input) }}
      onPress="clear"
      errorPrefix=""
      outputLabel="JSON Output"
      outputRows={12}
      copyLabel="Copy"
    />
  );
}
