import { useState } from "react";
import { FieldGroup, PrimaryButton, TextInput, ToolSection, TwoColumnRow } from "../../../frame/widgets";
import { DocumentChecks } from "../documents/DocumentChecks";
import { ContactEmailField, WebsiteUrlField } from "../documents/ContactFields";
import { GeneratedDocumentSection } from "../documents/GeneratedDocumentSection";
import { useGeneratedDocument } from "../documents/useGeneratedDocument";
import "../legal.css";
import { TERMS_BLANK_NAME_MESSAGE, TERMS_FEATURES, termsAndConditionsText, type TermsFeatureKey } from "./termsAndConditions";

export default function TermsAndConditionsGenerator() {
  const [name, setName] = useState("");
  const [company, setCompany] = useState("");
  const [url, setUrl] = useState("");
  const [email, setEmail] = useState("");
  const [law, setLaw] = useState("");
  const [features, setFeatures] = useState<ReadonlySet<TermsFeatureKey>>(new Set());
  const { generated, generate } = useGeneratedDocument(TERMS_BLANK_NAME_MESSAGE);

  const generateTerms = () =>
    generate(name, (now) => termsAndConditionsText({ name, company, url, email, law, features }, now));

  return (
    <div className="tool-stack">
      <ToolSection label="Website / App Information">
        <TwoColumnRow>
          <FieldGroup label="Website / App Name *">
            <TextInput value={name} onValueChange={setName} placeholder="e.g. My App" />
          </FieldGroup>
          <FieldGroup label="Company Name">
            <TextInput value={company} onValueChange={setCompany} placeholder="e.g. My Company LLC" />
          </FieldGroup>
        </TwoColumnRow>
        <WebsiteUrlField value={url} onValueChange={setUrl} />
        <TwoColumnRow>
          <ContactEmailField value={email} onValueChange={setEmail} />
          <FieldGroup label="Governing Law / Country">
            <TextInput value={law} onValueChange={setLaw} placeholder="e.g. United States, California" />
          </FieldGroup>
        </TwoColumnRow>
      </ToolSection>
      <ToolSection label="Features & Services">
        <DocumentChecks options={TERMS_FEATURES} checked={features} onCheckedChange={setFeatures} />
      </ToolSection>
      <PrimaryButton onClick={generateTerms}>Generate Terms &amp; Conditions</PrimaryButton>
      {generated !== undefined && <GeneratedDocumentSection label="Generated Terms & Conditions" document={generated} />}
    </div>
  );
}
