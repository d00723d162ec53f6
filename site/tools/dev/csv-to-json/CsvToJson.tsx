import { ConverterPage } from "../dataFormats/ConverterPage";

export default function CsvToJson() {
  return (
    <ConverterPage
      inputLabel="CSV Input"
      placeholder="name,age John,30 Jane,25"
      actionLabel="Convert to JSON"
      conversion={{ job: (input) => ({ kind: "csv-to-json", input }) }}
      onPress="keep"
      errorPrefix="❌ "
      outputLabel="JSON Output"
      outputRows={10}
      copyLabel="Copy JSON"
    />
  );
}
