import { useState } from "react";
import { TextInput, ToolSection } from "../../../frame/widgets";
import { ConverterPage } from "../dataFormats/ConverterPage";

export default function JsonToXml() {
  const [rootName, setRootName] = useState("root");
  return (
    <ConverterPage
      inputLabel="JSON Input"
      placeholder={'{"name": "John", "age": 30}'}
      options={
        <ToolSection label="Root Element Name">
          <TextInput
            value={rootName}
            placeholder="root"
            onValueChange={setRootName}
            aria-label="Root Element Name"
            spellCheck={false}
            monospace
          />
        </ToolSection>
      }
      actionLabel="Convert to XML"
      conversion={{ job: (input) => ({ kind: "json-to-xml", input, rootName }) }}
      onPress="clear"
      errorPrefix=""
      outputLabel="XML Output"
      outputRows={12}
      copyLabel="Copy"
    />
  );
}
