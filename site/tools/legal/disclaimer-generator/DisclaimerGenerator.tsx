import { useState } from "react";
import { FieldGroup, PrimaryButton, Select, TextInput, ToolSection } from "../../../frame/widgets";
import { ContactEmailField, WebsiteUrlField } from "../documents/ContactFields";
import { GeneratedDocumentSection } from "../documents/GeneratedDocumentSection";
import { useGeneratedDocument } from "../documents/useGeneratedDocument";
import "../legal.css";
import { DISCLAIMER_BLANK_NAME_MESSAGE, DISCLAIMER_TYPES, disclaimerText, type DisclaimerType } from "./disclaimer";

export default function DisclaimerGenerator() {
  const [name, setName] = useState("");
  const [url, setUrl] = useState("");
  const [email, setEmail] = useState("");
  const [type, setType] = useState<DisclaimerType>("general");
  const { generated, generate } = useGeneratedDocument(DISCLAIMER_BLANK_NAME_MESSAGE);

  const generateDisclaimer = () => generate(name, (now) => disclaimerText({ name, url, email, type }, now));

  return (
    <div className="tool-stack">
      <ToolSection label="Website Information">
        <FieldGroup label="Website Name *">
          <TextInput value={name} onValueChange={setName} placeholder="e.g. My Website" />
        </FieldGroup>
        <WebsiteUrlField value={url} onValueChange={setUrl} />
        <ContactEmailField value={email} onValueChange={setEmail} />
        <FieldGroup label="Disclaimer Type">
          <Select value={type} options={DISCLAIMER_TYPES} onValueChange={setType} />
        </FieldGroup>
      </ToolSection>
      <PrimaryButton onClick={generateDisclaimer}>Generate Disclaimer</PrimaryButton>
      {generated !== undefined && <GeneratedDocumentSection label="Generated Disclaimer" document={generated} />}
    </div>
  );
}
