import { ConverterPage } from "../dataFormats/ConverterPage";

export default function JsonToCsv() {
  return (
    <ConverterPage
      inputLabel="JSON Input"
      placeholder={'[{"name": "John", "age": 30}]'}
      actionLabel="Convert to CSV"
      conversion={{ job: (input) => ({ kind: "json-to-csv", input }) }}
      onPress="keep"
      errorPrefix="❌ "
      outputLabel="CSV Output"
      outputRows={10}
      copyLabel="Copy CSV"
    />
  );
}
